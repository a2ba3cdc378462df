#include "platform/core/error.h"
#include "platform/kit/kit.h"
#include "platform/storage/pref_file.h"
#include "player/debug_log_page.h"
#include "player/player_data_manager.h"
#include "support/game.h"

namespace drophop {
namespace {

using SavedGame = Game;

TEST_F(SavedGame, ThePlayerIsToldOfADamagedOne) {
  driver.reset();
  profile.Write("prefs.sqlite", std::string(5000, 'x'));
  driver.emplace(Driver::Options{.profileFolder = profile.Path(), .start = StartTime});
  Launch();
  Wait(3);
  EXPECT_TRUE(SeesText("saved game was damaged"));
}

TEST_F(SavedGame, IsUntouchedByAStartThatABadTableStops) {
  const TempFolder data;
  std::filesystem::copy(Resources::Path(""), data.Path(), std::filesystem::copy_options::recursive);
  setenv("DROPHOP_DATA", data.Path().c_str(), 1);
  for (const auto& table : std::filesystem::directory_iterator(data.Path("json"))) {
    const std::string name = table.path().stem(), file = "json/" + name + ".json", sound = data.Read(file);
    data.Write(file, "7");
    Reset();
    EXPECT_THAT([this] { Launch(); }, testing::ThrowsMessage<FatalError>(testing::HasSubstr(name)));
    driver.reset();
    PrefFile(profile.Path("prefs.sqlite")).ReadAll([&](PrefSpace, std::string_view key, PrefValue) {
      ADD_FAILURE() << key << " was saved before " << name << " was read";
    });
    data.Write(file, sound);
  }
  unsetenv("DROPHOP_DATA");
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
