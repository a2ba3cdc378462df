/*
 * Checks what a Device keeps in its profile folder: preferences in SQLite, settings, the device id
 * and the journal. The fixture opens a Device on a temporary folder, changes values through the
 * preference objects, commits them with EndTick and opens the folder again to see what survived.
 * OutsideReader looks at the same database over a connection of its own, and can hold its lock.
 * Log lines are gathered as notices, so that reports of trouble can be checked too.
 */
#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <nlohmann/json.hpp>

#include "platform/core/random.h"
#include "platform/device.h"
#include "platform/standins/host.h"
#include "platform/storage/prefs.h"
#include "support/temp_folder.h"

namespace drophop {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::AnyOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

// Another program's view of the saved game.
class OutsideReader {
 public:
  explicit OutsideReader(const std::string& path) { sqlite3_open(path.c_str(), &database); }
  ~OutsideReader() { sqlite3_close(database); }

  // The first column of the last row.
  std::string Ask(const char* sql) {
    // sqlite3_exec calls take once for each row, so a later row overwrites an earlier one. No row
    // at all, or a null value, leaves the answer empty.
    std::string answer;
    const auto take = [](void* out, int, char** row, char**) {
      *static_cast<std::string*>(out) = row[0] ? row[0] : "";
      // Any other result would make sqlite3_exec stop and report an abort.
      return 0;
    };
    EXPECT_EQ(sqlite3_exec(database, sql, take, &answer, nullptr), SQLITE_OK) << sql;
    return answer;
  }

 private:
  sqlite3* database = nullptr;
};

class SavedState : public testing::Test {
 protected:
  // emplace destroys the Device that is open before it builds the next, so calling this again acts
  // as a restart.
  Device& Open() { return device.emplace(Device::Options{folder.Path(), 0}); }

  // Members are destroyed in reverse order, so the device closes while its folder, the listener
  // and the notices still exist.
  TempFolder folder;
  std::vector<std::string> notices;
  LogListener listener{[this](LogLevel, std::string_view line) { notices.emplace_back(line); }};
  std::optional<Device> device;
  PlayerPref<int> coin{"Coin"};
};

TEST_F(SavedState, EveryKindSurvivesARestartInItsOwnKeySpace) {
  // Shares its key with the player's coin; the default of 7 must still come back after the coin is
  // set.
  const IntPref plainCoin{"Coin", 7};
  const FloatPref seconds{"seconds"};
  const DoublePref days{"days"};
  const TextPref text{"'; DROP TABLE prefs; --"};
  const DateTimePref when{"when"};
  const BoolPref deleted{"deleted", true};
  Open();
  coin.Set(INT32_MAX - 1);
  // The sum would pass the largest int, so Add stops there instead of wrapping round.
  EXPECT_EQ(coin.Add(5), INT32_MAX);
  seconds.Set(0.1f);
  days.Set(1.0 / 3);
  text.Set("100~∞");
  when.Set(DateTime(2027, 1, 5, 10, 20, 30).AddSeconds(0.9));
  deleted.Set(false);
  device->EndTick();
  // No EndTick follows, so this deletion has to reach the file when the device is closed by the
  // reopening.
  deleted.Delete();

  Open();
  EXPECT_EQ(coin.Get(), INT32_MAX);
  EXPECT_EQ(plainCoin.Get(), 7);
  EXPECT_EQ(seconds.Get(), 0.1f);
  EXPECT_EQ(days.Get(), 1.0 / 3);
  EXPECT_EQ(text.Get(), "100~∞");
  EXPECT_EQ(when.Get(), DateTime(2027, 1, 5, 10, 20, 30));
  EXPECT_FALSE(deleted.Has());
  EXPECT_EQ(IntPref("when", 3).Get(), 3) << "an entry of another kind";
  EXPECT_EQ(
      OutsideReader(folder.Path("prefs.sqlite")).Ask("SELECT space || typeof(value) FROM prefs WHERE key = 'Coin'"),
      "playerinteger");
}

TEST_F(SavedState, ATickThatChangesNothingLeavesTheDiskAlone) {
  Open();
  coin.Set(1);
  device->EndTick();
  // A commit would add to the write-ahead log, so equal bytes show that nothing was written.
  const std::string before = folder.Read("prefs.sqlite-wal");
  coin.Set(1);
  IntPref("absent").Get();
  device->EndTick();
  EXPECT_EQ(folder.Read("prefs.sqlite-wal"), before);
}

TEST_F(SavedState, AFailedCommitIsReportedOnceAndTriedAgain) {
  Open();
  OutsideReader other(folder.Path("prefs.sqlite"));
  // Takes SQLite's write lock, so the device's commits fail until the COMMIT below. Two ticks
  // fail, but only one notice is expected.
  other.Ask("BEGIN IMMEDIATE");
  coin.Set(5);
  device->EndTick();
  device->EndTick();
  other.Ask("COMMIT");
  EXPECT_EQ(other.Ask("SELECT count(*) FROM prefs"), "0");
  device->EndTick();
  EXPECT_EQ(other.Ask("SELECT value FROM prefs"), "5");
  EXPECT_THAT(notices, ElementsAre(HasSubstr("cannot save"), HasSubstr("saved again")));
}

TEST_F(SavedState, AKilledGameLeavesWholeTicksOnly) {
  const TextPref receipt{"receipt"};
  // At 9,000 characters a receipt outgrows SQLite's default page of 4,096 bytes, so one commit
  // spans several pages. It ends in the coin count, which ties the two values of a tick together.
  const auto receiptFor = [](int paid) { return std::string(9000, 'x') + std::to_string(paid); };
  int lastPaid = 0;
  for (int round = 0; round < 12; ++round) {
    int started[2];
    ASSERT_EQ(pipe(started), 0);
    const pid_t game = fork();
    // The child never leaves this block: it commits tick after tick until it is killed, and so
    // never returns to the test runner.
    if (game == 0) {
      Open();
      for (;;) {
        receipt.Set(receiptFor(coin.Add(1)));
        device->EndTick();
        // Closing the pipe tells the parent that one whole tick is committed. The -1 left behind
        // makes later rounds close nothing, where the old number might by then belong to another
        // file.
        close(std::exchange(started[1], -1));
      }
    }
    // The read below sees the end of the pipe only when no write end is open, so the parent must
    // give up its own first.
    close(started[1]);
    char nothing;
    EXPECT_EQ(read(started[0], &nothing, 1), 0);
    close(started[0]);
    // The delay grows from 0 to 7.7 ms over the rounds, so that the kill falls at different points
    // of a commit.
    usleep(round * 700);
    kill(game, SIGKILL);
    // Waits until the child is gone, and its locks with it, before the parent opens the same
    // profile.
    waitpid(game, nullptr, 0);

    EXPECT_FALSE(Open().prefs.WasFoundDamaged());
    EXPECT_GT(coin.Get(), lastPaid);
    lastPaid = coin.Get();
    EXPECT_TRUE(receipt.Get() == receiptFor(coin.Get()));
    // Closed before the next fork, because an SQLite connection must not be carried into a child
    // process.
    device.reset();
  }
}

TEST_F(SavedState, ADamagedStoreIsMovedAsideAndNeverOverwritten) {
  Open();
  for (int i = 0; i < 500; ++i) IntPref(std::to_string(i)).Set(i);
  device.reset();
  const std::string whole = folder.Read("prefs.sqlite");
  // Bytes that are no database, a store cut in half, and one with only its first 4,096 bytes
  // intact. Each round must find a new name, since the files set aside earlier are still there.
  const std::pair<std::string, std::string> cases[] = {
      {std::string(5000, 'x'), "prefs.sqlite.damaged"},
      {whole.substr(0, whole.size() / 2), "prefs.sqlite.damaged-2"},
      {whole.substr(0, 4096) + std::string(whole.size() - 4096, '\xff'), "prefs.sqlite.damaged-3"}};
  for (const auto& [bytes, aside] : cases) {
    folder.Write("prefs.sqlite", bytes);
    EXPECT_TRUE(Open().prefs.WasFoundDamaged());
    EXPECT_THAT(notices.back(), HasSubstr(aside));
    EXPECT_FALSE(IntPref("1").Has());
    coin.Set(1);
    EXPECT_FALSE(Open().prefs.WasFoundDamaged());
    EXPECT_EQ(coin.Get(), 1);
    device.reset();
  }
  for (const auto& [bytes, aside] : cases) EXPECT_TRUE(folder.Read(aside) == bytes) << aside;
}

TEST_F(SavedState, AProfileIsPrivateAndServesOneGame) {
  // Starts from a folder open to everybody, so the Device has to tighten the permissions itself.
  fs::permissions(folder.Path(), fs::perms::all);
  Open();
  for (const char* file : {"", "prefs.sqlite", "prefs.sqlite-wal", "journal.jsonl"}) {
    EXPECT_EQ(fs::status(folder.Path(file)).permissions() & ~fs::perms::owner_all, fs::perms::none) << file;
  }
  device.reset();

  const File otherGame = OpenPrivateFile(folder.Path("lock"));
  // flock locks belong to the opened file, not to the process, so this second handle shuts the
  // Device out just as another game would.
  ASSERT_EQ(flock(fileno(otherGame.get()), LOCK_EX), 0);
  EXPECT_THAT([&] { Open(); }, ThrowsMessage<FatalError>(HasSubstr("in use by another game")));
  // "lock" is a plain file, so no folder can be made below it.
  EXPECT_THAT([&] { Device({folder.Path("lock/below")}); },
              ThrowsMessage<FatalError>(HasSubstr("cannot write the profile")));
}

TEST_F(SavedState, SettingsAreLaidOverKeyByKeyAndMistakesNameNoSecret) {
  folder.Write("settings.json", R"({"rewardServer": {"country": "China"}, "developer": {"showLog": true}})");
  const Settings& settings = Open().settings;
  EXPECT_EQ(settings.rewardServer.country, Country::China);
  // The file does not mention this key, so its default must show through although its neighbour
  // was overridden.
  EXPECT_EQ(settings.rewardServer.chinaUrl, "local://china");
  EXPECT_TRUE(settings.developer.showLog);

  for (const auto& [text, complaint] : {std::pair{R"({"rewardServer": {"releaseKey": "SECRET)", "not valid JSON"},
                                        {"[]", "JSON object"},
                                        {R"({"developer": true})", "developer must be an object"},
                                        {R"({"developer": {"showLog": 1}})", "developer.showLog"},
                                        {R"({"rewardServer": {"iv": "SECRET"}})", "32 hex digits"},
                                        {R"({"rewardServer": {"country": 2}})", "rewardServer.country"}}) {
    folder.Write("settings.json", text);
    EXPECT_THAT([&] { Open(); }, ThrowsMessage<FatalError>(AllOf(HasSubstr(complaint), Not(HasSubstr("SECRET")))));
  }
}

TEST_F(SavedState, EachInstallDrawsItsOwnDeviceIdUnlessDriven) {
  // Every launch seeds the game's random numbers alike.
  const auto idOf = [](const Device::Options& options) {
    // The Device closes when idOf returns, which frees the profile for the next call on the same
    // folder.
    const Device device(options);
    Random::Seed(1);
    return Host::DeviceId();
  };
  const TempFolder other, driven, drivenToo;
  const std::string id = idOf({folder.Path()});
  EXPECT_THAT(id, testing::MatchesRegex("[0-9a-f]{32}"));
  EXPECT_EQ(idOf({folder.Path()}), id) << "kept by its profile";
  EXPECT_NE(idOf({other.Path()}), id);
  // With the third option set, two fresh folders give the same id.
  EXPECT_EQ(idOf({driven.Path(), 0, true}), idOf({drivenToo.Path(), 0, true}));
  EXPECT_NE(idOf({driven.Path(), 0, true}), id);
}

TEST_F(SavedState, TheJournalStaysValidJsonAndSmall) {
  Open();
  Journal::Record("analytics", "track", "tap", {{"n", 3}, {"on", true}, {"text", "a\n\"\xff"}});
  device->EndTick();
  EXPECT_EQ(folder.Read("journal.jsonl"),
            R"({"service":"analytics","call":"track","name":"tap","data":{"n":3,"on":true,"text":"a\n\"�"}})"
            "\n");

  // One flush of far more than a file may hold, in entries far longer than one may carry.
  std::string huge(1 << 20, 'x');
  // The sign takes three bytes, at LongestText - 4 to LongestText - 2. The cut must neither keep
  // it nor leave a broken piece that turns into a replacement mark.
  huge.replace(Journal::LongestText - 4, 3, "∞");  // where the text is cut
  for (int i = 0; i < 8; ++i) Journal::Record("test", "call", huge, {{"text", huge}});
  for (int i = 0; i < 1000; ++i) Journal::Record("test", std::string(3000, 'y'));
  device->EndTick();
  for (const char* file : {"journal.jsonl", "journal.jsonl.1"}) {
    const std::string written = folder.Read(file);
    EXPECT_LT(written.size(), Journal::RotateAtBytes + 3 * Journal::LongestText) << file;
    std::istringstream lines(written);
    for (std::string line; std::getline(lines, line);) {
      EXPECT_TRUE(Json::accept(line));
      // Only these lines are searched, because the analytics entry rightly holds a replacement
      // mark for its \xff byte.
      if (line.starts_with(R"({"service":"test")")) {
        EXPECT_THAT(line, Not(AnyOf(HasSubstr("∞"), HasSubstr("�"))));
      }
    }
  }
}

}  // namespace
}  // namespace drophop
