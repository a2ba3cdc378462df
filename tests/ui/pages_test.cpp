#include <nlohmann/json.hpp>

#include "foundation/tables/table.h"
#include "platform/core/error.h"
#include "platform/kit/kit.h"
#include "support/returning_player.h"
#include "ui/pages/appraise_ui.h"
#include "ui/pages/privacy_policy_ui.h"
#include "ui/signin/sign_ui_manager.h"
#include "ui/tips_ui.h"
#include "ui/ui_manager.h"

namespace drophop {
namespace {

using testing::HasSubstr;

class SignIn : public ReturningPlayer {
 protected:
  static constexpr double Day = 86'400;
  // From the opening until the multiplier, and the plain gift, can be tapped.
  static constexpr double UntilMultiplier = 2.5, UntilPlain = 6;
  // A video, the draw and the flight of the coins.
  static constexpr double UntilPaid = 15;

  void SetUp() override { Player::IsFirstSign.Set(false); }

  void ComeBackTomorrow() {
    Quit();
    driver->device.clock.Move(Day);
    Play();
  }

  static int Gift(size_t day) { return static_cast<int>(Entry(day).rewardCoin); }
  static int Multiplied(size_t day) { return static_cast<int>(Entry(day).rewardCoin * Entry(day).rewardRatio[0]); }
  static SignConfig Entry(size_t day) { return SignConfig::ReadAll(Table::Load("json/SignConfig")).at(day - 1); }
};

TEST_F(SignIn, PaysOnceADayPlainOrMultiplied) {
  Play();
  Wait(UntilMultiplier);
  EXPECT_FALSE(Sees("adsIcon"));
  Tap("signUIManager/btnRandom");
  Wait(5.5);
  const BlockManager& strip = *UIManager::ins->screens.signUIManager->blockManager;
  const Text& winner = *strip.signRandomBlocks[static_cast<size_t>(strip.GetRewardBlockIndex())].desText;
  EXPECT_NEAR(strip.Cursor->WorldPosition().x, winner.object.WorldPosition().x, 0.1);
  EXPECT_EQ(winner.text, fmt::format("X{}", Multiplied(1) / Gift(1)));
  Wait(UntilPaid);
  int coins = Multiplied(1);
  EXPECT_EQ(Player::Coin.Get(), coins);

  Quit();
  Play();
  Wait(UntilPlain);
  EXPECT_FALSE(Sees("signUIManager"));

  ComeBackTomorrow();
  Wait(UntilPlain);
  Tap("signUIManager/btnCollect");
  Wait(UntilPaid);
  EXPECT_EQ(Player::Coin.Get(), coins += Gift(2));

  ComeBackTomorrow();
  Wait(UntilMultiplier);
  Tap("signUIManager/btnRandom");
  Wait(UntilPaid);
  EXPECT_EQ(Player::Coin.Get(), coins + Multiplied(3));
  EXPECT_EQ(Player::SignDays.Get(), 3);
  EXPECT_EQ(Journaled("signEvent").back()["signCoinsNum"], Multiplied(3));
}

TEST_F(SignIn, WithoutAVideoThePlainGiftIsStillThere) {
  Play();
  int coins = 0;
  size_t day = 1;
  for (const AdvertMode mode : {AdvertMode::Empty, AdvertMode::Fail, AdvertMode::Skip}) {
    driver->device.advertMode = mode;
    ComeBackTomorrow();
    Wait(UntilPlain);
    Tap("signUIManager/btnRandom");
    Wait(UntilPaid);
    EXPECT_FALSE(Player::IsTodaySign.Get());
    Tap("signUIManager/btnCollect");
    Wait(UntilPaid);
    EXPECT_EQ(Player::Coin.Get(), coins += Gift(++day));
  }
}

TEST_F(SignIn, TheToastOfAFailedVideoLeavesTheGiftAndItsButtonsReadable) {
  const auto onCanvas = [](const Object& object, Vec2 size) {
    return object.ToWorld().Bounds(Rect::Around(object.LocalRect().Centre(), size));
  };
  for (const PixelSize& size : {PixelSize{540, 960}, PixelSize{540, 1200}}) {
    Reset("{}", 1, size);
    Player::IsFirstSign.Set(false);
    driver->device.advertMode = AdvertMode::Fail;
    Play();
    ComeBackTomorrow();
    Wait(UntilMultiplier);
    Tap("signUIManager/btnRandom");
    Wait(3);
    const Object& toast = UIManager::ins->tipsUI->object;
    ASSERT_TRUE(toast.IsActive());
    const Rect covered = onCanvas(toast, toast.LocalRect().Size());
    const SignUIManager& page = *UIManager::ins->screens.signUIManager;
    for (const Text* text :
         {page.rewardCoinText.Get(), page.dayText.Get(), &page.btnRandom->object.Find("label")->Require<Text>()}) {
      EXPECT_TRUE(covered.Intersection(onCanvas(text->object, text->PreferredSize())).IsEmpty())
          << text->text << " at " << size.y;
    }
  }
}

TEST_F(SignIn, CoinsThatAreDueArePaidOnceHoweverTheScreenEnds) {
  Play();
  Wait(UntilMultiplier);
  Tap("signUIManager/btnRandom");
  ComeBackTomorrow();
  EXPECT_EQ(Player::Coin.Get(), Multiplied(1));
  ASSERT_EQ(Journaled("signEvent").size(), 1u);
  EXPECT_EQ(Journaled("signEvent").back()["signCoinsNum"], Multiplied(1));

  Wait(UntilMultiplier);
  Tap("signUIManager/btnRandom");
  ASSERT_TRUE(WaitUntil([] { return Player::IsTodaySign.Get(); }, UntilPaid));
  UIManager::ins->CloseAllDialogUI();
  Wait(UntilPaid);
  EXPECT_EQ(Player::Coin.Get(), Multiplied(1) + Multiplied(2));
  EXPECT_EQ(Journaled("signEvent").size(), 2u);
}

TEST_F(SignIn, TheVeryFirstGiftIsNotOfferedAgainAfterItsDrawIsCutShort) {
  for (const bool isKilled : {false, true}) {
    SCOPED_TRACE(isKilled ? "killed" : "quit");
    Reset();
    Player::IsFirstSign.Set(true);
    Play();
    UIManager::ins->ShowSignUI();
    Wait(UntilMultiplier);
    Tap("signUIManager/btnRandom");
    Wait(0.2);
    isKilled ? driver->Kill() : Quit();
    Play();
    EXPECT_EQ(Player::Coin.Get(), Multiplied(1));
    EXPECT_FALSE(Player::IsFirstSign.Get());
    // The way back from the powerball screen offers the very first gift while it is untaken.
    Tap("mainGameUI/btnPowerBall");
    Wait(4.6);
    Tap("blColorBallGameUI/btnBack");
    Wait(5);
    EXPECT_FALSE(Sees("signUIManager/btnRandom"));
    EXPECT_EQ(Player::Coin.Get(), Multiplied(1));
  }
}

TEST_F(SignIn, AFirstRunWithoutANetworkGetsTheFirstDaysGift) {
  Player::IsFirstSign.Set(true);
  driver->device.network.SetReachable(false);
  Play();
  UIManager::ins->ShowSignUI();
  Wait(UntilPlain);
  Tap("signUIManager/btnCollect");
  Wait(UntilPaid);
  EXPECT_EQ(Player::Coin.Get(), Gift(1));
  EXPECT_FALSE(Player::IsFirstSign.Get());
}

TEST(SignTable, ADayWithTooFewMultipliersIsRefused) {
  const Table table = Table::FromText(R"([{"rewardCoin": 5, "rewardRatio": [{"ratio": 2}]}])");
  EXPECT_THAT([&] { SignConfig::ReadAll(table); }, testing::ThrowsMessage<FatalError>(HasSubstr("[0].rewardRatio")));
}

class Pages : public ReturningPlayer {
 protected:
  void Follow(std::initializer_list<std::string_view> buttons) {
    for (const std::string_view button : buttons) {
      Tap(button);
      Wait(0.5);
    }
  }
};

TEST_F(Pages, EachOpensOverTheLastAndADocumentStartsAtItsTop) {
  Play();
  Follow({"btnMore", "moreUI/btnSettings", "btnTermsOfService", "termsOfServiceUI/btnClose", "btnPrivacyPolicy"});
  const ScrollView& document = *UIManager::ins->popups.privacyPolicyUI->content;
  driver->Drag({270, 700}, {270, 400}, 0.3);
  EXPECT_GT(document.Offset(), 100);
  Follow({"privacyPolicyUI/btnClose", "btnPrivacyPolicy"});
  EXPECT_EQ(document.Offset(), 0);
  Follow({"privacyPolicyUI/btnClose", "settingsUI/btnClose", "moreUI/btnClose"});
  EXPECT_TRUE(UIManager::ins->GetAllUISecondPageClose());
  EXPECT_EQ(Journaled("btnTermsOfServiceClick").at(0)["button_scene"], "SettingsUIScene");
}

TEST_F(Pages, TheContactPageShowsTheBuiltInAddressOnceUntilTheServerNamesOne) {
  Reset(R"({"application": {"supportEmail": "desk@example.net"}})");
  driver->device.network.SetReachable(false);
  Play();
  Follow({"btnMore", "btnContactUs", "contactUsUI/btnOk", "btnContactUs"});
  EXPECT_EQ(TextOf("txtEmail"), "E-mail:\ndesk@example.net");
  driver->device.network.SetReachable(true);
  Wait(10);
  Follow({"contactUsUI/btnClose", "btnContactUs"});
  EXPECT_THAT(TextOf("txtEmail"), testing::AllOf(HasSubstr("@"), testing::Not(HasSubstr("desk"))));
}

TEST_F(Pages, TheRatingRequestLeadsToTheStoreAndCloses) {
  driver->Launch([] {
    auto& page = kit::Popup<AppraiseUI>(kit::Layer("canvas", 1), "appraiseUI", {});
    page.Btn_Go = kit::Button(page.object, "Btn_Go", {});
    page.Btn_Close = kit::CloseButton(page.object, "Btn_Close", {0, 300});
    page.object.SetActive(true);
  });
  Follow({"Btn_Go"});
  EXPECT_FALSE(Sees("appraiseUI"));
  EXPECT_EQ(Journaled("https://store.example.org/store/apps/details?id=org.example.drophop").size(), 1u);
}

TEST_F(Pages, TheBoardTickerWaitsForTheServersClock) {
  driver->device.network.SetReachable(false);
  Play();
  const auto showsLine = [this] { return SeesText("cashed out"); };
  EXPECT_FALSE(WaitUntil(showsLine, 20));
  driver->device.network.SetReachable(true);
  ASSERT_TRUE(WaitUntil(showsLine, 25));
  EXPECT_THAT(TextOf("ticker/barragePanel"),
              testing::MatchesRegex(R"(ID: [0-9]{3}\*\*\*[0-9]{3} cashed out \$100 at 10:00:[12][0-9])"));
}

}  // namespace
}  // namespace drophop
