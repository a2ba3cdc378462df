// Random play with faults thrown in. For a long run, in the release build:
//   DROPHOP_SOAK_SEED=7 DROPHOP_SOAK_HOURS=25 drophop-tests --gtest_filter='*Soak*/0'
//   DROPHOP_KILLS=200 drophop-tests --gtest_filter='*KilledAtRandom*'

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <csignal>

#include "board/game_manager.h"
#include "player/player_data_manager.h"
#include "support/environment.h"
#include "support/game.h"

namespace drophop {
namespace {

using Player = PlayerDataManager;

// The parameter is the seed, which feeds both the game and chance. The test alternates random
// input, checks and one fault, and a failing run can be repeated from its seed.
class Soak : public Game, public testing::WithParamInterface<int> {
 protected:
  static constexpr Vec2 OnTheBoard{270, 420};

  template <class T>
  T OneOf(std::initializer_list<T> choices) {
    // A value listed twice is drawn twice as often. The list must not be empty, as its size is the
    // divisor.
    return choices.begin()[chance.Next() % choices.size()];
  }

  // The reply gets a bad status, loses half of its body, carries another body, or keeps its length
  // with random bytes in it.
  void Spoil(HttpReply& reply) {
    switch (chance.Int(0, 3)) {
      case 0: reply.status = OneOf({0, 204, 302, 403, 500}); break;
      case 1: reply.body.resize(reply.body.size() / 2); break;
      case 2:
        reply.body = OneOf<std::string>({"", "null", R"({"time":"x"})", R"({"time":-5})", R"({"time":9e99})"});
        break;
      default: std::ranges::generate(reply.body, [this] { return static_cast<char>(chance.Next()); });
    }
  }

  // A stored balance may be garbage, but the game is not asked to make sense of a debt.
  void DamageSavedValues() {
    std::vector<std::pair<PrefSpace, std::string>> keys;
    PrefFile(profile.Path("prefs.sqlite")).ReadAll([&](PrefSpace space, std::string_view key, PrefValue) {
      keys.emplace_back(space, key);
    });
    // Sorting makes the choice of keys depend on the seed alone and not on the order in which the
    // file is read.
    std::ranges::sort(keys);
    for (int count = chance.Int(1, 6); count > 0; --count) {
      const auto& [space, key] = keys[chance.Next() % keys.size()];
      const bool isBalance = key == "Coin" || key == "Money" || key == "Ball";
      const PrefValue damage = OneOf<PrefValue>({{},
                                                 "",
                                                 "garbage",
                                                 "[1,",
                                                 "[]",
                                                 "{}",
                                                 "[-1,99999]",
                                                 R"({"a":null})",
                                                 "01/01/0001 00:00:00",
                                                 "12/31/9999 23:59:59",
                                                 1e300,
                                                 int64_t{INT_MAX},
                                                 int64_t{7},
                                                 int64_t{1} << 40,
                                                 int64_t{isBalance ? 0 : -1},
                                                 int64_t{isBalance ? 0 : INT_MIN}});
      // This writes to the store directly, so it has to happen between Quit and Launch, as
      // ThrowFault does it. The same key may be hit more than once, and then the last value stays.
      driver->device.prefs.Set(driver->device.prefs.Entry(space, key), damage);
      story += fmt::format(" damaged:{}", key);
    }
  }

  void ThrowFault() {
    using enum AdvertMode;
    Device& device = driver->device;
    const int fault = chance.Int(0, 9);
    story += fmt::format(" {}", fault);
    switch (fault) {
      case 0:
      // Two of the fault numbers lead here, and Fill is listed twice, so adverts change often and
      // are mostly to be had.
      case 1: device.advertMode = OneOf({Fill, Fill, Empty, Fail, Skip}); break;
      case 2: device.network.SetReachable(chance.Int(0, 2) > 0); break;
      case 3: repliesAreSpoiled = chance.Int(0, 2) == 0; break;
      // The steps go both ways, from 25 hours back (-90,000 s) to just over three days ahead
      // (260,000 s), so dates that the game has saved can end up in its future.
      case 4: device.clock.Move(OneOf({-90'000, -4'000, 600, 7'300, 86'400, 260'000})); break;
      case 5:
        driver->SetFocus(false);
        Wait(chance.Float(0, 20));
        driver->SetFocus(true);
        break;
      case 6: Relaunch(); break;
      case 7:
        driver->Kill();
        Launch();
        break;
      case 8:
        // Quit lets the game write its own values first, and Launch then has to cope with the
        // damaged ones.
        Quit();
        DamageSavedValues();
        Launch();
        break;
      default:
        // A fresh start of the balances, so that a long run keeps meeting every table row.
        GameManager::ins->SetMoney(chance.Int(0, 9999));
        GameManager::ins->SetCoin(chance.Int(0, 5'200'000));
        Player::CumulativeUseBallCount.Add(40);
    }
  }

  // Leaves whatever is open by its way out, as a player would look for it.
  void LookForTheWayBack() {
    std::vector<ScreenItem> buttons = driver->Screen().Items();
    std::erase_if(buttons, [](const ScreenItem& item) { return item.kind != ScreenItem::Kind::Button; });
    std::erase_if(buttons, [screen = driver->Screen()](const ScreenItem& item) {
      // A button that something else covers is dropped, since a tap at its place would reach the
      // cover.
      return !screen.HitAt(item.at).starts_with(item.name);
    });
    const auto isWayOut = [](const ScreenItem& item) {
      const std::string last = item.name.substr(item.name.rfind('/'));
      // "lose" stands for both Close and close, and the search looks at the last step of the path,
      // so a page's name cannot match.
      return std::ranges::any_of(std::array{"lose", "Back", "back", "Bcak", "Collect"},
                                 [&](const char* word) { return last.find(word) != last.npos; });
    };
    // The search runs from the end of the list, where the items in front are, so the topmost page
    // is left first.
    const auto wayOut = std::find_if(buttons.rbegin(), buttons.rend(), isWayOut);
    // Now and then the way out is passed over for random input, which helps when the button found
    // does not lead anywhere.
    if (wayOut != buttons.rend() && chance.Int(0, 3) > 0) {
      driver->Tap(wayOut->at);
    } else {
      driver->Monkey(0.3);
    }
    Wait(1);
  }

  // Returns true once a ball has really gone, and false after 300 tries. A covered board costs a
  // try, and so does an empty stock, which is given a second to refill.
  bool CanDropABall() {
    for (int tries = 0; tries < 300; ++tries) {
      const bool isOnBoard = driver->Screen().HitAt(OnTheBoard).ends_with("inputSurface");
      if (!isOnBoard) {
        LookForTheWayBack();
        continue;
      }
      const int stock = Player::Ball.Get();
      const int dropped = Player::TodayUseBallCount.Get();
      if (stock > 0) driver->Tap(OnTheBoard);
      // Either sign is enough, as a ball gained at the same moment could hide the fall in the
      // stock.
      if (Player::Ball.Get() < stock || Player::TodayUseBallCount.Get() > dropped) return true;
      Wait(1);
    }
    return false;
  }

  RandomStream chance{0};
  bool repliesAreSpoiled = false;
  // The latest faults, for the message of a failure.
  std::string story;
};

TEST_P(Soak, NothingBreaksAndThePlayerAlwaysGetsBackToTheBoard) {
  const auto seed = static_cast<uint64_t>(FromEnvironment("DROPHOP_SOAK_SEED", GetParam()));
  const double seconds = FromEnvironment("DROPHOP_SOAK_HOURS", 0.2) * 3600;
  // Of the seeds 1 to 4, only 3 is divisible by three and plays with the other country.
  Reset(seed % 3 == 0 ? R"({"rewardServer": {"country": "China"}})" : "{}", seed);
  chance = RandomStream(seed);
  auto& server = driver->device.network.localServer;
  // The capture copies the server before the assignment replaces it. Holding a reference instead
  // would make the new server call itself.
  server = [this, honest = server](const HttpRequest& request) {
    HttpReply reply = honest(request);
    // While replies are left alone, chance is not drawn here.
    if (repliesAreSpoiled && chance.Int(0, 1) == 0) Spoil(reply);
    return reply;
  };
  Launch();

  for (double played = 0; played < seconds && !HasFailure();) {
    // Keeps the last 400 characters: of 1,000 the first 600 go, and of 100 none.
    story.erase(0, story.size() - std::min<size_t>(story.size(), 400));
    logLines.clear();
    const double spell = chance.Float(2, 45);
    SCOPED_TRACE(fmt::format("seed {} after {:.0f} s; faults:{}", seed, played, story));
    driver->Monkey(spell);
    played += spell;
    if (chance.Int(0, 7) == 0) driver->Draw();

    EXPECT_GE(Player::Coin.Get(), 0);
    EXPECT_GE(Player::Ball.Get(), 0);
    EXPECT_THAT(Player::Money.Get(), testing::AllOf(testing::Ge(0), testing::Le(9999)));
    if (chance.Int(0, 3) == 0) {
      EXPECT_TRUE(CanDropABall());
    }
    if (const char* file = std::getenv("DROPHOP_SOAK_SHOT"); file && HasFailure()) driver->Draw().SavePng(file);
    // The fault comes last, so the next spell of input runs under it and the next checks judge its
    // effects. The loop ends on a failure, so the trace names the faults that led there.
    ThrowFault();
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, Soak, testing::Values(1, 2, 3, 4));

TEST_F(Game, KilledAtRandomItLosesAtMostTheLastTick) {
  // The child counts its ticks twice: in the saved state, and afterwards where the parent can see.
  const IntPref savedTicks{"ticks"};
  // A shared mapping is needed because fork copies ordinary memory, and the parent would not see
  // the child's count rise.
  void* shared = mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  auto& finishedTicks = *new (shared) std::atomic<int>(0);
  RandomStream chance(1);

  for (int round = 0; round < FromEnvironment("DROPHOP_KILLS", 12); ++round) {
    const Driver::Options options{
        .profileFolder = profile.Path(), .seed = chance.Next(), .start = StartTime + round * 7200};
    // The parent gives up its driver before the fork, so that the child is the one to open the
    // profile.
    driver.reset();
    const int before = finishedTicks;
    const pid_t child = fork();
    if (child == 0) {
      driver.emplace(options).Launch();
      for (;;) {
        // The order matters: the tick is saved first and published last. A kill in between leaves
        // the saved count one ahead, so a saved count below the published one means that a
        // finished tick was lost.
        const int tick = savedTicks.Add(1);
        driver->Tap(Vec2(chance.Int(0, 540), chance.Int(0, 960)));
        finishedTicks = tick;
        if (tick % 5 == 0) driver->Monkey(0.5);
      }
    }
    // Every fourth is killed while it starts.
    while (round % 4 > 0 && finishedTicks == before && waitpid(child, nullptr, WNOHANG) == 0) usleep(1000);
    // The extra delay of up to 0.2 s lets the kill fall at an arbitrary point of a tick or of the
    // start.
    usleep(static_cast<useconds_t>(chance.Int(0, 200'000)));
    kill(child, SIGKILL);
    // If the child ended by itself, the loop above may have reaped it already. This waitpid then
    // fails, status stays 0, which reads as a normal exit, and the assertion catches it.
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    // The parent opens the same profile without launching the game, so the check sees what the
    // kill left behind.
    ASSERT_FALSE(driver.emplace(options).device.prefs.WasFoundDamaged());
    ASSERT_GE(savedTicks.Get(), finishedTicks);
  }
  munmap(shared, sizeof finishedTicks);
}

}  // namespace
}  // namespace drophop
