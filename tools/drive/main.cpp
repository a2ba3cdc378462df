/*
 * Reads commands from standard input and answers each with one JSON line, around a single Driver
 * that lives until input ends or a fatal error. The start time and the size arrive as text and are
 * converted only in the program body, just before the driver copies the options.
 */
#include <ctime>
#include <iostream>

#include "app/command_line.h"
#include "drive/commands.h"
#include "platform/core/error.h"
#include "platform/window/window.h"

namespace drophop {
namespace {

int64_t ParseInstant(const std::string& text) {
  std::tm parts{};
  const char* end = strptime(text.c_str(), "%Y-%m-%dT%H:%M:%SZ", &parts);
  // strptime stops where the text no longer fits the pattern, so anything left after the Z is
  // refused too.
  if (!end || *end) throw std::invalid_argument("--now wants a time like 2027-01-05T10:00:00Z, not " + text);
  return timegm(&parts);
}

void Serve(Driver& driver) {
  try {
    for (std::string line; std::getline(std::cin, line);) {
      // Blank lines get no answer. The flush lets a caller on a pipe read each answer before it
      // sends the next command.
      if (line.find_first_not_of(" \t\r") != line.npos) std::cout << RunCommand(driver, line) << std::endl;
    }
  } catch (const FatalError& error) {
    // The failed command still gets its answer; the rethrow then skips the orderly Quit below.
    std::cout << ErrorAnswer(error.what()) << std::endl;
    throw;
  }
  if (driver.IsRunning()) driver.Quit();
}

}  // namespace
}  // namespace drophop

int main(int argc, char** argv) {
  using namespace drophop;
  Driver::Options options;
  std::string now;
  std::string size;
  CLI::App flags("Plays the game without a window: one command a line in, one line of JSON out.", "drophop-drive");
  flags.add_option("--profile", options.profileFolder, "The folder of the saved game")->required();
  flags.add_option("--seed", options.seed, "The seed of the game's random numbers");
  flags.add_option("--now", now, "Where the simulated clock starts, like 2027-01-05T10:00:00Z (default: now)");
  flags.add_option("--size", size, "The screen's size, as WIDTHxHEIGHT (default: 540x960)");
  flags.add_flag("--window", options.inWindow, "Draw the shots in a real window, as the game does");

  return RunProgram(flags, argc, argv, [&] {
    options.start = now.empty() ? std::time(nullptr) : ParseInstant(now);
    if (!size.empty()) options.size = ParseWindowSize(size);
    Driver driver(options);
    Serve(driver);
  });
}
