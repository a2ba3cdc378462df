#include <fstream>

#include "platform/kit/kit.h"
#include "player/debug_log_page.h"
#include "player/player_data_manager.h"
#include "support/game.h"

namespace drophop {
namespace {

using SavedGame = Game;

TEST_F(SavedGame, ThePlayerIsToldOfADamagedOne) {
  driver.reset();
  std::ofstream(profileFolder + "/prefs.sqlite") << std::string(5000, 'x');
  driver.emplace(Driver::Options{.profileFolder = profileFolder, .start = StartTime});
  Launch();
  Wait(3);
  EXPECT_TRUE(SeesText("saved game was damaged"));
}

TEST_F(SavedGame, TheDebugOverlayShowsAMirroredValue) {
  PlayerDataManager::LoginDays.Set(4);
  driver->Launch([] {
    Object& canvas = kit::Layer("overlay", 1);
    canvas.Add<DebugLogPage>().LoginDayText = kit::Label(canvas, "days", {});
  });
  PlayerDataManager::LoginDays.Get();
  EXPECT_EQ(TextOf("days"), "连续登陆天数:4");
  PlayerDataManager::LoginDays.Add(1);
  EXPECT_EQ(TextOf("days"), "连续登陆天数:5");
}

}  // namespace
}  // namespace drophop
