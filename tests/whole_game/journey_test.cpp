// A player who knows the game, and reaches it by taps alone. To see how the balances climb, in the release build:
//   DROPHOP_DAYS=7 DROPHOP_MINUTES=12 drophop-tests --gtest_filter='*DaysOfPlay*'
// DROPHOP_SHOTS names a folder for a picture of every page that the journey meets.

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "player/player_data_manager.h"
#include "reward/data_manager.h"
#include "reward/reward_gift_sdk.h"
#include "scratchcard/scratch_card_manager.h"
#include "support/environment.h"
#include "support/game.h"

namespace drophop {
namespace {

using Player = PlayerDataManager;

// The tests call Travel or PlayADay, and these reach the controls mostly through Press and Follow,
// which wait out interruptions by way of Pause and Answer. Each Pause also notes the pages in
// sight, so seen fills up as a side effect of waiting.
class Journey : public Game {
 protected:
  // Notes the pages in sight, which are the second step of their controls' paths.
  void Look() {
    for (const ScreenItem& item : driver->Screen().Items()) {
      // For "a/moreUI/btnClose" start is 2 and the page is "moreUI". Without a slash find gives
      // npos, the added 1 wraps it to 0, and the whole name counts as the page.
      const size_t start = item.name.find('/') + 1;
      const std::string page = item.name.substr(start, item.name.find('/', start) - start);
      // The insertion comes first, so pages are noted in runs without pictures too, and a page is
      // drawn just the first time it is met.
      if (!seen.insert(page).second || !takesPictures) continue;
      // The drawing happens even when no folder is set, because the journey test compares a run
      // that draws with one that does not.
      const Offscreen& picture = driver->Draw();
      if (const char* folder = std::getenv("DROPHOP_SHOTS")) picture.SavePng(fmt::format("{}/{}.png", folder, page));
    }
  }

  void Pause(double seconds) {
    Wait(seconds);
    Look();
  }

  bool CanTap(std::string_view name) const {
    const ScreenReader screen = driver->Screen();
    const std::optional<ScreenItem> item = screen.Find(name);
    // Being on screen is not enough: the hit at the control's place must belong to the control or
    // to something whose path begins with its own. A page lying over it makes this false.
    return item && screen.HitAt(item->at).starts_with(item->name);
  }

  // The order of the names is their priority. If none can be tapped, nothing happens and the
  // result is false.
  bool TapFirstOf(std::initializer_list<std::string_view> names) {
    const auto found = std::ranges::find_if(names, [this](std::string_view name) { return CanTap(name); });
    if (found != names.end()) Tap(*found);
    return found != names.end();
  }

  // Takes up, or turns down, whatever the game has put in the way.
  void Answer() {
    // The draw is made on every call, whatever is on the screen. When a video is wanted but no
    // such button is in reach, the second list below still applies.
    const bool wantsVideo = chance.Int(0, 2) > 0;
    if (wantsVideo && TapFirstOf({"signUIManager/btnRandom", "sureToWinUI/btnAd", "adDialogUI/btnFree",
                                  "adDialogUI/btnSuperFree", "adDialogUI/btnBuyFree", "blColorBallGameUI/btnPlay"})) {
      return;
    }
    TapFirstOf({"welcomeUI/btnClose", "signUIManager/btnCollect", "angelUI/btnClose", "sureToWinUI/btnClose",
                "adDialogUI/btnClose", "blColorBallGameUI/btnBack", "rewardUI/btnContinue", "okBtn",
                "ScratchCardUI/backBtn", "GetBonusBtn"});
  }

  // Waits for a control, dealing with whatever covers it, and taps it.
  void Press(std::string_view name) {
    // Each try lets a second of game time pass, so this gives up after some 200 s. The control is
    // checked again after the pause, so that Answer does not tap elsewhere once the way is free.
    for (int tries = 0; tries < 200 && !CanTap(name); ++tries) {
      Pause(1);
      if (!CanTap(name)) Answer();
    }
    // A failed ASSERT leaves Press alone and not its caller, so callers that go on afterwards have
    // to look at HasFailure.
    ASSERT_TRUE(CanTap(name)) << name << " is out of reach; in front is " << driver->Screen().Items().back().name;
    Tap(name);
    Pause(0.7);
  }

  void Follow(std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names) {
      // After a failure the remaining steps are skipped, as each would otherwise wait through all
      // its tries on the wrong page.
      if (!HasFailure()) Press(name);
    }
  }

  void Fill(std::string_view field, std::string text) {
    Press(field);
    driver->PressKey("End");
    // Nine deletions from the end clear a field of up to nine characters; a longer text would keep
    // its beginning.
    for (int i = 0; i < 9; ++i) driver->PressKey("Backspace");
    driver->Type(std::move(text));
  }

  void DropBalls(double seconds) {
    for (const double end = Time::Now() + seconds; Time::Now() < end;) {
      // An unreachable btnMore is taken as the sign that something covers the board. The branches
      // run in order of urgency: clear the way, fire when the meter reads 50/50, now and then take
      // the advert, otherwise drop a ball.
      if (!CanTap("btnMore")) {
        Pause(1);
        Answer();
      } else if (SeesText("50/50")) {
        Press("fireBtn");
        Pause(2);
      } else if (chance.Int(0, 80) == 0 && CanTap("adButton/btn")) {
        Press("adButton/btn");
      } else {
        driver->Tap(Vec2{chance.Float(60, 480), 420});
        Pause(chance.Float(0.3f, 1.2f));
      }
    }
  }

  void PlayPowerball() {
    Press("btnPowerBall");
    Pause(5);
    // If neither button can be tapped, the page is opened and closed again without a game.
    if (TapFirstOf({"blColorBallGameUI/btnFree", "blColorBallGameUI/btnPlay"})) Pause(20);
    Press("blColorBallGameUI/btnBack");
    Pause(7);
  }

  void SpinTheWheel() {
    Follow({"btnRedeem", "btnEnter"});
    Pause(12);
    Tap("rewardUI/btnContinue");
    Pause(18);
    Follow({"rewardUI/btnBack", "redeemUI/btnClose"});
  }

  void ScratchCards() {
    // The entrance takes no taps while it first flies into its place.
    EXPECT_TRUE(WaitUntil([] { return ScratchCard::ScratchCardManager::ins->enterBtn->IsEnabled(); }, 5));
    Press("enterBtn");
    for (int card = 0; card < 2; ++card) {
      Pause(2);
      while (!CanTap("scratchers") && TapFirstOf({"okBtn", "collectBtn"})) Pause(4);
      // Results of an earlier card have been cleared by the loop above, so the rubbing starts on a
      // card that is in reach.
      driver->Rub(driver->Locate("scratchers").at, 160);
      Pause(6);
      TapFirstOf({"rewardUI/btnContinue"});
    }
    Pause(2);
    Press("ScratchCardUI/backBtn");
  }

  void PlayADay(double minutes) {
    Launch();
    // Half of the minutes are played here and half after the wheel: 2.5 minutes make 75 s and
    // another 75 s.
    DropBalls(minutes * 30);
    PlayPowerball();
    SpinTheWheel();
    DropBalls(minutes * 30);
    Press("btnMore");
    TapFirstOf({"moreUI/btnClose"});
    Pause(0.7);
    if (CanTap("enterBtn")) ScratchCards();
  }

  void GoToBed() {
    // The game is shut before the day passes, so the next launch finds a new date instead of
    // living through midnight.
    Quit();
    Wait(24 * 3600);
  }

  void ReadEveryPage() {
    Follow({"btnMore",
            "btnSettings",
            "btnPrivacyPolicy",
            "privacyPolicyUI/btnClose",
            "btnTermsOfService",
            "termsOfServiceUI/btnClose",
            "settingsUI/btnClose",
            "btnContactUs",
            "contactUsUI/btnOk",
            "btnPowerball",
            "powerBallUI/btnClose",
            "moreUI/btnClose",
            "btnRewardList",
            "rewardListUI/btnClose",
            "btnBall",
            "adDialogUI/btnBuy",
            "BtnMoney",
            "BtnOpenRankingList",
            "btn_login",
            "btn_close",
            "cardUI/BtnBack"});
  }

  void WaitForTheAngel() {
    // Answer is held back once the angel is in sight, because its list includes angelUI/btnClose
    // and it would take the very tap that Press is to make.
    for (int seconds = 0; seconds < 400 && !CanTap("angelUI/btnClose"); ++seconds) {
      Pause(1);
      if (!Sees("angelUI")) Answer();
    }
    Press("angelUI/btnClose");
    // Its interstitial, if one is ready, plays before the gift.
    Pause(5);
  }

  // Both forms lie weeks of play away, so the last day is played with the developer's panels.
  void CashOut() {
    // The clock is read before the driver is destroyed, so that the new one carries on at the same
    // time with the same profile. The settings are written between the two, while no driver
    // exists.
    const Driver::Options options{.profileFolder = profile.Path(), .start = driver->device.clock.UtcSeconds()};
    driver.reset();
    profile.Write("settings.json", R"({"developer": {"cheatPanel": true, "rewardTestPanel": true}})");
    driver.emplace(options).Launch();
    Pause(3);
    Press("btnCheat");
    Fill("debbugUI/coin", "5000000");
    Follow({"btnSave", "debbugUI/btnClose", "btnRedeem", "redeemUI/btnCoin"});
    Fill("if_email", "player@example.com");
    Fill("if_paypal", "player");
    Follow({"btn_submit", "redeemUI/btnCoin", "btn_ok", "redeemUI/btnClose"});

    // The modules without a daily limit pay less with every card, but never nothing.
    for (int tries = 0; tries < 900 && DataManager::GoldCoin.Get() < RewardGiftSDK::ForeignCashOut && !HasFailure();
         ++tries) {
      // The first 12 tries use one button and the rest the other. The loop is bounded by 900 tries
      // and ends early on a failure.
      Press(tries < 12 ? "Btn_ShowRewardCard" : "Btn_model4");
      if (TapFirstOf({"GetBonusBtn"})) Wait(2);
    }
    Follow({"BtnMoney", "GetBonusBtn"});
    Fill("submitUI/txtEmail", "player@example.com");
    Fill("submitUI/txtPaypal", "player");
    Follow({"submitUI/btnSubmit", "configUI/btnOk", "successUI/btnSubmit"});
  }

  // Everything that the journey leaves behind.
  std::string Travel() {
    Reset();
    // The player's choices restart from the same seed and seen is emptied, so that two calls make
    // the same journey and note their pages afresh.
    chance = RandomStream(1);
    seen.clear();
    for (int day = 1; day <= 3 && !HasFailure(); ++day) {
      PlayADay(2.5);
      if (day == 2) ReadEveryPage();
      if (day == 3) WaitForTheAngel();
      GoToBed();
    }
    CashOut();
    Quit();

    // The map sorts the values by space and key, so the record does not depend on the order in
    // which the file yields them.
    std::map<std::pair<PrefSpace, std::string>, PrefValue> saved;
    PrefFile(profile.Path("prefs.sqlite")).ReadAll([&](PrefSpace space, std::string_view key, PrefValue value) {
      saved[{space, std::string(key)}] = std::move(value);
    });
    std::ostringstream record;
    for (const auto& [key, value] : saved) {
      record << key.second << '=' << testing::PrintToString(value) << '\n';
    }
    // The journal as a whole: the older half of a rotated one is in journal.jsonl.1.
    if (std::filesystem::exists(profile.Path("journal.jsonl.1"))) record << profile.Read("journal.jsonl.1");
    record << profile.Read("journal.jsonl");
    return std::move(record).str();
  }

  RandomStream chance{1};
  std::set<std::string> seen;
  bool takesPictures = false;
};

TEST_F(Journey, VisitsEveryScreenAndEndsTheSameWithOrWithoutPictures) {
  const std::string plain = Travel();
  EXPECT_THAT(seen, testing::IsSupersetOf({"loadingUI", "welcomeUI", "mainGameUI", "signUIManager", "adDialogUI",
                                           "angelUI", "moreUI", "settingsUI", "privacyPolicyUI", "termsOfServiceUI",
                                           "contactUsUI", "rewardListUI", "blColorBallGameUI", "powerBallUI",
                                           "redeemUI", "redeemUI_Coin_CashOut", "redeemUI_Congratulations",
                                           "ScratchCardUI", "GiftCardDialog"}));
  for (const char* event :
       {"Guide1", "ball_holed", "rotate_slots", "ClickFireBtn", "signEvent", "angelInterstitial", "redeem"}) {
    EXPECT_THAT(plain, testing::HasSubstr(fmt::format(R"("name":"{}")", event)));
  }
  // Three days of play and the launch in CashOut, which comes a day after the third, make four.
  EXPECT_EQ(Player::LoginDays.Get(), 4);
  // PlayADay visits the wheel once a day, and each visit is to count two spins, so three days make
  // 6.
  EXPECT_EQ(Player::CumulativeUseTurnplateTimes.Get(), 6);

  takesPictures = true;
  // Comparing inside EXPECT_TRUE keeps the two long records out of the message if they differ.
  EXPECT_TRUE(Travel() == plain);
}

TEST_F(Journey, DaysOfPlayRaiseTheBalancesAtAFallingPace) {
  const double minutes = FromEnvironment("DROPHOP_MINUTES", 3);
  Reset("{}", static_cast<uint64_t>(FromEnvironment("DROPHOP_SEED", 2)));
  // The leading 0 makes cents[day] the balance after that day.
  std::vector<int> cents{0};
  for (int day = 1; day <= FromEnvironment("DROPHOP_DAYS", 2); ++day) {
    PlayADay(minutes);
    GoToBed();
    cents.push_back(Player::Money.Get());
    fmt::print("day {}: {} coins, {} cents, {} balls dropped, {} spins, {} videos, {} of the ticket\n", day,
               Player::Coin.Get(), cents.back(), Player::CumulativeUseBallCount.Get(),
               Player::RunSlotMachineTimes.Get(), Player::RvCompleteTimes.Get(), Player::BlColorBallProgress.Get());
  }
  // With balances of 0, 3000 and 5000 the last gain is 2000, which is above 0 and below the first
  // day's 3000. It takes at least two days: after a single one the last gain is the first, and the
  // comparison below fails.
  const int lastGain = cents.back() - cents[cents.size() - 2];
  EXPECT_GT(lastGain, 0);
  EXPECT_LT(lastGain, cents[1]);
  EXPECT_LT(cents.back(), 9999);
}

}  // namespace
}  // namespace drophop
