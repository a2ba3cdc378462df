#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

#include "drive/driver.h"
#include "platform/core/log.h"
#include "platform/core/resources.h"
#include "support/temp_folder.h"
#include "support/time_zone.h"

namespace drophop {

// A fresh profile and a driver on it. Saved values can be set before `Launch`. An exception that the game logs fails
// the test.
class Game : public testing::Test {
 protected:
  // 2027-01-05 10:00 UTC; the tests' time zone is UTC.
  static constexpr int64_t StartTime = 1'799'143'200;

  Game();
  // The game ends first, so that what it logs at its end is still heard.
  ~Game() override { driver.reset(); }

  // Starts over on an empty profile. `settings` is the text of its settings.json.
  void Reset(std::string_view settings = "{}", uint64_t seed = 1, PixelSize size = {540, 960});
  void Launch() { driver->Launch(); }
  void Quit() { driver->Quit(); }
  void Relaunch();

  void Wait(double seconds) { driver->Wait(seconds); }
  // Whether the condition came to hold within the time.
  [[nodiscard]] bool WaitUntil(const std::function<bool()>& condition, double seconds);
  void Tap(std::string_view name) { driver->Tap(name); }
  bool Sees(std::string_view name) const { return driver->Screen().Find(name).has_value(); }
  bool SeesText(std::string_view part) const;
  std::string TextOf(std::string_view name) const { return driver->Locate(name).text; }

  // The "data" of each journal line with that name, oldest first.
  std::vector<Json> Journaled(std::string_view name);
  bool Logged(std::string_view part) const;

  TempFolder profile;
  std::optional<Driver> driver;
  std::vector<std::string> logLines;
  // For a test that provokes one on purpose.
  bool expectsExceptions = false;

 private:
  TimeZone zone{"UTC"};
  LogListener listener;
};

}  // namespace drophop
