#include <chrono>
#include <random>
#include <thread>

#include "app/command_line.h"
#include "app/running_game.h"
#include "platform/audio/audio_device.h"
#include "platform/window/window.h"

namespace drophop {
namespace {

using FrameClock = std::chrono::steady_clock;

constexpr FrameClock::duration TickLength = FrameClock::duration(std::chrono::seconds(1)) / TicksPerSecond;
// A machine that falls further behind than this plays slower instead of ever less smoothly.
constexpr int MostTicksPerPicture = 6;

void Play(Device& device, uint64_t seed, std::optional<PixelSize> size) {
  Window window(device.settings.application.productName, size);
  window.SetIcon(Sprite("icons/coin"));
  std::unique_ptr<AudioDevice> audio;
  RunningGame game(device, seed, window.DrawableSize());
  game.Tick();
  window.Present();
  audio = AudioDevice::Open();

  for (FrameClock::time_point due = FrameClock::now(); !window.IsClosing();) {
    const bool wasMinimised = window.IsMinimised();
    window.HandleEvents(wasMinimised);
    if (window.IsMinimised() != wasMinimised) {
      game.SetBackground(window.IsMinimised());
      if (audio) audio->SetSuspended(window.IsMinimised());
      due = FrameClock::now();
    }
    if (window.IsMinimised()) continue;

    const FrameClock::time_point now = FrameClock::now();
    due = std::max(due, now - TickLength * (MostTicksPerPicture - 1));
    for (; due <= now; due += TickLength) game.Tick();
    window.Present();
    window.UseIdleTime(due);
    std::this_thread::sleep_until(due);
  }
  game.Quit();
}

}  // namespace
}  // namespace drophop

int main(int argc, char** argv) {
  using namespace drophop;
  std::string profile;
  std::string size;
  uint64_t seed = std::random_device()();
  CLI::App flags("Vimbo Zeroruz: drop balls through pegs and paying blocks.", "drophop");
  flags.add_option("--profile", profile, "The folder of the saved game (default: $XDG_DATA_HOME/drophop)");
  flags.add_option("--size", size, "The window's size, as WIDTHxHEIGHT");
  flags.add_option("--seed", seed, "The seed of the game's random numbers");

  return RunProgram(flags, argc, argv, [&] {
    const auto windowSize = size.empty() ? std::nullopt : std::optional(ParseWindowSize(size));
    Device device({.profileFolder = profile.empty() ? Profile::DefaultFolder() : profile});
    Play(device, seed, windowSize);
  });
}
