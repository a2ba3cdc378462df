/*
 * Looks at the save file from outside the game, to show what survives damage, a full disk or a
 * start that fails. SavedValue opens a connection of its own while the game may still be running,
 * so it finds what has been committed and not what the game merely holds in memory. The last test
 * checks that the debug overlay follows a value as it is read and changed.
 */
#include <sqlite3.h>

#include "platform/core/error.h"
#include "platform/kit/kit.h"
#include "platform/storage/pref_file.h"
#include "player/debug_log_page.h"
#include "player/player_data_manager.h"
#include "support/full_disk.h"
#include "support/returning_player.h"

namespace drophop {
namespace {

using SavedGame = Game;
using FullDiskGame = ReturningPlayer;

// What another program finds saved under a key, after checking that the file is whole.
std::string SavedValue(const std::string& path, const std::string& key) {
  sqlite3* database = nullptr;
  sqlite3_open(path.c_str(), &database);
  std::string answer;
  // Joins the first column of the rows into the answer, with null as nothing. Returning 0 lets
  // SQLite go on to the next row.
  const auto take = [](void* out, int, char** row, char**) {
    *static_cast<std::string*>(out) += row[0] ? row[0] : "";
    return 0;
  };
  sqlite3_exec(database, "PRAGMA integrity_check", take, &answer, nullptr);
  EXPECT_EQ(answer, "ok");
  // The callback appends, so the "ok" has to go before the next query.
  answer.clear();
  sqlite3_exec(database, ("SELECT value FROM prefs WHERE key = '" + key + "'").c_str(), take, &answer, nullptr);
  sqlite3_close(database);
  return answer;
}

TEST_F(SavedGame, ThePlayerIsToldOfADamagedOne) {
  // The driver is closed before the file is replaced and made again afterwards, so that it opens
  // the damaged file.
  driver.reset();
  profile.Write("prefs.sqlite", std::string(5000, 'x'));
  driver.emplace(Driver::Options{.profileFolder = profile.Path(), .start = StartTime});
  Launch();
  Wait(3);
  EXPECT_TRUE(SeesText("saved game was damaged"));
}

TEST_F(FullDiskGame, AFullDiskIsToldInTheWindowDamagesNothingAndIsSavedOnceThereIsRoom) {
  FullDisk::Install();
  // No room at all, or room for part of the next commit.
  for (const size_t room : {size_t{0}, size_t{6000}}) {
    SCOPED_TRACE(room);
    Reset();
    Play();
    Player::Coin.Set(100);
    // Lets the 100 reach the disk, since it is the value that must still be there after the failed
    // commit.
    Wait(1);
    FullDisk::SetRoom(room);
    Player::Coin.Set(5000);
    // This entry makes the commit larger than 6000 bytes, so it breaks off partway. The new Coin
    // belongs to the same changes and must not be saved without it.
    TextPref("receipt").Set(std::string(20'000, 'x'));
    Wait(3);
    EXPECT_TRUE(SeesText("disk is full"));
    EXPECT_EQ(SavedValue(profile.Path("prefs.sqlite"), "Coin"), "100");

    FullDisk::SetRoom(std::nullopt);
    // Nothing is changed here: the game has to try the unsaved values again by itself.
    Wait(2);
    EXPECT_TRUE(SeesText("saved again"));
    EXPECT_EQ(SavedValue(profile.Path("prefs.sqlite"), "Coin"), "5000");
  }
}

TEST_F(SavedGame, IsUntouchedByAStartThatABadTableStops) {
  const TempFolder data;
  std::filesystem::copy(Resources::Path(""), data.Path(), std::filesystem::copy_options::recursive);
  setenv("DROPHOP_DATA", data.Path().c_str(), 1);
  for (const auto& table : std::filesystem::directory_iterator(data.Path("json"))) {
    const std::string name = table.path().stem(), file = "json/" + name + ".json", sound = data.Read(file);
    // A lone 7 is valid JSON but no table, so the file can be parsed and must be refused for its
    // content.
    data.Write(file, "7");
    Reset();
    EXPECT_THAT([this] { Launch(); }, testing::ThrowsMessage<FatalError>(testing::HasSubstr(name)));
    driver.reset();
    // The callback runs for a saved entry, so being called at all is the failure.
    PrefFile(profile.Path("prefs.sqlite")).ReadAll([&](PrefSpace, std::string_view key, PrefValue) {
      ADD_FAILURE() << key << " was saved before " << name << " was read";
    });
    // The good text goes back, so that one table at a time is bad and the error has to name that
    // one.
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
  // Read for its effect: with the overlay in place, a read passes the value on to the label.
  PlayerDataManager::LoginDays.Get();
  EXPECT_EQ(TextOf("days"), "连续登陆天数:4");
  PlayerDataManager::LoginDays.Add(1);
  EXPECT_EQ(TextOf("days"), "连续登陆天数:5");
}

}  // namespace
}  // namespace drophop
