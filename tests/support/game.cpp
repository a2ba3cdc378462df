#include "support/game.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

namespace drophop {

Game::Game()
    : listener([this](LogLevel level, std::string_view line) {
        if (level == LogLevel::Exception && !expectsExceptions) ADD_FAILURE() << "the game logged: " << line;
        logLines.emplace_back(line);
      }) {
  Reset();
}

void Game::Reset(std::string_view settings, uint64_t seed, PixelSize size) {
  driver.reset();
  logLines.clear();
  for (const auto& file : std::filesystem::directory_iterator(profile.Path())) std::filesystem::remove_all(file);
  profile.Write("settings.json", settings);
  driver.emplace(Driver::Options{.profileFolder = profile.Path(), .seed = seed, .start = StartTime, .size = size});
}

void Game::Relaunch() {
  Quit();
  Launch();
}

bool Game::WaitUntil(const std::function<bool()>& condition, double seconds) {
  for (int64_t left = Time::TicksFor(seconds); left > 0 && !condition(); --left) Wait(Time::Delta);
  return condition();
}

bool Game::SeesText(std::string_view part) const {
  return std::ranges::any_of(driver->Screen().Items(),
                             [part](const ScreenItem& item) { return item.text.find(part) != std::string::npos; });
}

std::vector<Json> Game::Journaled(std::string_view name) {
  driver->device.Save();
  std::vector<Json> found;
  std::ifstream journal(profile.Path("journal.jsonl"));
  const std::string quotedName = fmt::format("\"{}\"", name);
  for (std::string line; std::getline(journal, line);) {
    if (line.find(quotedName) == line.npos) continue;
    Json entry = Json::parse(line);
    if (entry["name"] == name) found.push_back(std::move(entry["data"]));
  }
  return found;
}

bool Game::Logged(std::string_view part) const {
  return std::ranges::any_of(logLines, [part](const std::string& line) { return line.find(part) != line.npos; });
}

}  // namespace drophop
