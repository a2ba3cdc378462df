/*
 * Plays the game with the developer settings off and on and works the cheat panel by its buttons
 * and fields. Values typed there are checked in the saved data after btnSave, while the other
 * buttons act at once on the running game.
 */
#include <nlohmann/json.hpp>

#include "board/slots/slot_machine_manager.h"
#include "player/debug_log_page.h"
#include "scratchcard/data_manager.h"
#include "support/returning_player.h"

namespace drophop {
namespace {

class DeveloperTools : public ReturningPlayer {
 protected:
  void Retype(std::string_view field, std::string text) {
    Tap(field);
    // The caret has to stand behind the last character, because Backspace deletes backwards. Ten
    // presses empty a field of up to ten characters.
    driver->PressKey("End");
    for (int i = 0; i < 10; ++i) driver->PressKey("Backspace");
    driver->Type(std::move(text));
  }
};

TEST_F(DeveloperTools, AreAbsentAsShipped) {
  Play();
  EXPECT_FALSE(Sees("btnCheat"));
  EXPECT_FALSE(DebugLogPage::ins);
}

TEST_F(DeveloperTools, TheCheatPanelShowsAndSetsTheSavedValues) {
  Reset(R"({"developer": {"cheatPanel": true}})");
  Player::Coin.Set(77);
  Play();
  Player::TodayClockOnlineTime.Set(150);
  Tap("btnCheat");
  // The field shows whole minutes, so 150 s read as 2. Saving writes them back as 120 s, and the
  // odd 30 s are lost.
  EXPECT_EQ(TextOf("debbugUI/time"), "2");
  Retype("debbugUI/coin", "many");
  Retype("debbugUI/money", "20000");
  Retype("debbugUI/todayScratchCardUseTime", "30");
  Tap("btnSave");
  // Text that is no number is saved as 0, and money is cut to its limit of 9999.
  EXPECT_EQ(Player::Coin.Get(), 0);
  EXPECT_EQ(Player::Money.Get(), 9999);
  EXPECT_EQ(Player::TodayClockOnlineTime.Get(), 120);
  // The field takes the uses already made, but the saved value is what remains: 30 used leave 50.
  EXPECT_EQ(ScratchCard::DataManager::TodayRemainingUseTimes.Get(), 50);

  Tap("增加球库存");
  EXPECT_EQ(Player::Ball.Get(), 30 + 99999);
  Tap("启动老虎机");
  EXPECT_TRUE(SlotMachineManager::ins->isRun);
  Tap("随机生效一个承接物");
  EXPECT_THAT(Json(Journaled("function_trigger")).dump(), testing::HasSubstr("TriggerSuc"));
  Tap("打开积分墙");
  EXPECT_EQ(Journaled("IronSourceTrack").back()["Ofw"], "Call");
}

TEST_F(DeveloperTools, TheOverlayMirrorsTheGameAndCanDoWithoutTheServersClock) {
  Reset(R"({"developer": {"debugOverlay": true, "isUseLocalTime": true}})");
  // With no server to ask, the day can be counted from the device's clock alone.
  driver->device.network.SetReachable(false);
  Play();
  Wait(2);
  EXPECT_EQ(TextOf("LoginDayText"), "连续登陆天数:1");
  EXPECT_THAT(TextOf("Hole2"), testing::StartsWith("洞2=="));
}

}  // namespace
}  // namespace drophop
