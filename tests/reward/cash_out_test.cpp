/*
 * Plays through cashing out, the winners list and the reward cards in a running game whose server
 * answers can be altered. Start stores a balance, wraps the device's local server so that each
 * request is recorded, and launches the game; a test then taps buttons and checks the screen, the
 * stored data and the recorded requests. A meddler runs after the normal answer has been made and
 * edits it. RewardCards adds the test panel and changes the loaded configuration in place.
 * Settings go in through Reset, which has to come before Start.
 */
#include <filesystem>
#include <nlohmann/json.hpp>

#include "foundation/cipher/common_util.h"
#include "foundation/helpers/log_sdk.h"
#include "reward/data_manager.h"
#include "reward/dialog/gift_card_dialog.h"
#include "reward/dialog/ranking_list_ui.h"
#include "reward/reward_gift_sdk.h"
#include "support/returning_player.h"

namespace drophop {
namespace {

using testing::HasSubstr;
using testing::Not;

class CashOut : public ReturningPlayer {
 protected:
  // Lets a test see each request and change its reply.
  using Meddler = std::function<void(const HttpRequest&, HttpReply&)>;

  // The earlier handler is copied into the new one, which records the request before asking it for
  // the reply. A second Start without a Reset would wrap the wrapper and record each request
  // twice. Variables that a meddler captures by reference must outlive the running game.
  void Start(int cents, Meddler meddle = {}) {
    DataManager::GoldCoin.Set(cents);
    auto& server = driver->device.network.localServer;
    server = [this, meddle, honest = server](const HttpRequest& request) {
      requests.push_back(request);
      HttpReply reply = honest(request);
      if (meddle) meddle(request, reply);
      return reply;
    };
    Play();
    Wait(1);
  }

  void Follow(std::initializer_list<std::string_view> buttons) {
    for (const std::string_view button : buttons) {
      Tap(button);
      Wait(0.6);
    }
  }

  void Fill(std::string_view field, std::string text) {
    Tap(field);
    driver->Type(std::move(text));
  }

  std::vector<HttpRequest> RequestsTo(std::string_view part) const {
    std::vector<HttpRequest> found = requests;
    std::erase_if(found, [part](const HttpRequest& request) { return request.url.find(part) == std::string::npos; });
    return found;
  }

  std::vector<HttpRequest> requests;
};

TEST_F(CashOut, TheButtonsAnswerDependsOnBalanceLoginAndVariant) {
  struct Case {
    const char* country;
    int cents;
    bool isLoggedIn;
    const char* shown;
  };
  // The Foreign goal is 10000 cents, so 9799 lacks 2.01 and 9999 lacks 0.01. At 9800 the login is
  // still offered although 2.00 is missing, and 12000 is held down to 10000.
  for (const auto& [country, cents, isLoggedIn, shown] : {Case{"Foreign", 9799, false, "Play and Earn $2.01 or more"},
                                                          {"Foreign", 9800, false, "FaceBook Login Success"},
                                                          {"Foreign", 9999, true, "Play and Earn $0.01 or more"},
                                                          {"Foreign", 12000, true, "Submit"},
                                                          {"China", 3001, true, "29.99 元"},
                                                          {"China", 10000, true, "余额不足，满30即可提现。"}}) {
    Reset(Json{{"rewardServer", {{"country", country}}}}.dump());
    DataManager::FBUserId.Set(isLoggedIn ? "someone" : "");
    Start(cents);
    EXPECT_EQ(DataManager::GoldCoin.Get(), std::min(cents, 10000));
    Follow({"BtnMoney"});
    if (std::string_view(country) == "Foreign") {
      EXPECT_EQ(TextOf("labelCashOut"), cents >= 10000 ? "You have reached $100!" : "Reach $100 to cash out");
    }
    Follow({"GetBonusBtn"});
    EXPECT_TRUE(SeesText(shown)) << shown;
  }
}

TEST_F(CashOut, TheRequestIsSentOnceAndTheDialogReopensWhereItWasLeft) {
  Reset(R"({"developer": {"showLog": true}})");
  bool isDown = true;
  Start(10000, [&](const HttpRequest& request, HttpReply& reply) {
    if (isDown && request.url.ends_with("/v2/cash")) reply.status = 500;
  });
  Follow({"BtnMoney"});
  GiftCardDialog::ShowCardDetailDialog();
  EXPECT_EQ(GiftCardDialog::source->canvas->ChildCount(), 1u);
  EXPECT_EQ(TextOf("GetBonusBtn"), "FB Login");
  // The first tap on GetBonusBtn logs in, and the second opens the form, which is then submitted
  // empty.
  Follow({"GetBonusBtn", "GetBonusBtn", "submitUI/btnSubmit"});
  EXPECT_EQ(TextOf("Tiptext"), "Please fill in the mail");
  Fill("submitUI/txtEmail", "名字@" + std::string(50'000, 'a'));
  Follow({"submitUI/btnSubmit"});
  EXPECT_EQ(TextOf("Tiptext"), "Wrong email, please refill in");

  Follow({"submitUI/BtnBack", "BtnMoney", "GetBonusBtn"});
  Fill("submitUI/txtEmail", " secret@mail.example ");
  Follow({"submitUI/btnSubmit"});
  EXPECT_EQ(TextOf("Tiptext"), "Please fill in the paypal account");
  // The address was accepted, but nothing is stored while the account is still missing.
  EXPECT_FALSE(DataManager::Email.Has());
  Fill("submitUI/txtPaypal", "secret-account");
  Follow({"submitUI/btnSubmit", "configUI/btnOk"});
  EXPECT_TRUE(SeesText("Please try again."));

  isDown = false;
  Follow({"configUI/btnBack", "submitUI/btnSubmit"});
  // Tap returns without the pause that Follow makes, so the dialog closes while the request is
  // under way. The reply must still count, as the success page below shows.
  Tap("configUI/btnOk");
  GiftCardDialog::ins->Close();
  Wait(1);
  EXPECT_TRUE(UIManager::ins->GetAllUISecondPageClose());
  // One request is the attempt that got status 500, the other the retry; closing the dialog adds
  // none.
  ASSERT_EQ(RequestsTo("/v2/cash").size(), 2u);
  EXPECT_STREQ(driver->device.rewardServer.Unpack(RequestsTo("/v2/cash").back().body).c_str(),
               R"({"email":"secret@mail.example","pay_account":"secret-account"})");
  Follow({"BtnMoney"});
  EXPECT_THAT(TextOf("successUI/txtEmail"), testing::EndsWith("via: support@example.org"));

  Quit();
  const Settings& settings = driver->device.settings;
  // "secret" covers both the address and the account typed above. The last entry is a digest made
  // from the release key, which must stay hidden just like the key itself.
  for (const std::string& hidden :
       {std::string("secret"), settings.rewardServer.releaseKey, settings.keys.adverts, settings.keys.usageAnalytics,
        settings.keys.attribution, settings.keys.storedKeyPair,
        CommonUtil::Md5Sum(settings.application.identifier + settings.rewardServer.releaseKey)}) {
    EXPECT_THAT(profile.Read("journal.jsonl"), Not(HasSubstr(hidden)));
    EXPECT_FALSE(Logged(hidden)) << hidden;
  }
}

TEST_F(CashOut, AFlaggedUserIsWarnedAtOnceAndFromThenOn) {
  Start(0, [](const HttpRequest& request, HttpReply& reply) {
    if (request.url.ends_with("/v2/user")) reply.status = 403;
  });
  Follow({"warningUI/btnSubmit", "btnWarning"});
  EXPECT_TRUE(Sees("warningUI/BtnBack"));
}

TEST_F(CashOut, AHostileWinnersListStaysInsideItsPanel) {
  // Of the 303 winners three go to the top places and 300 become rows. Nine Chinese characters are
  // cut to seven, while eight Latin ones fit whole and the tagged name keeps ten, so its tag is
  // shown as plain text. The empty object must be accepted too.
  Json winners = Json::array({{{"name", "一二三四五六七八九"}}, Json::object(), {{"name", "12345678"}}});
  for (int i = 0; i < 300; ++i)
    winners.push_back({{"name", "<color=red>" + std::string(500, 'W')}, {"hour", std::string(500, '9')}});
  Start(0, [&](const HttpRequest& request, HttpReply& reply) {
    if (!request.url.ends_with("/v2/winning")) return;
    reply.body = driver->device.rewardServer.Pack(Json{{"code", 200}, {"winning", winners}}.dump());
  });
  Follow({"BtnMoney", "BtnOpenRankingList", "btn_close", "BtnOpenRankingList"});
  Wait(6);
  EXPECT_EQ(RequestsTo("/v2/winning").size(), 1u);
  EXPECT_EQ(GiftCardDialog::ins->rankingListUI->list->content->ChildCount(), 300u);
  EXPECT_EQ(TextOf("topThree/1/name"), "一二三四五六七...");
  EXPECT_EQ(TextOf("topThree/3/name"), "12345678");
  EXPECT_EQ(TextOf("row/name"), "<color=red...");
  driver->Draw();
}

TEST_F(CashOut, ThePictureIsCachedOnlyWhenItDecodesAndOnlyForItsOwner) {
  bool isGarbage = true;
  Start(250, [&](const HttpRequest& request, HttpReply& reply) {
    if (isGarbage && request.url.find("picture") != std::string::npos) reply.body = "<html>";
  });
  const std::string cached = driver->device.profile.CacheFolder() + "/fbhead.png";
  Follow({"BtnMoney", "BtnOpenRankingList", "btn_login"});
  EXPECT_EQ(TextOf("btn_login"), "$ 2.50");
  EXPECT_FALSE(std::filesystem::exists(cached));

  isGarbage = false;
  // The first opening fetches the picture, as the garbage was not kept, and the second finds the
  // file. That makes two requests together with the failed one.
  Follow({"btn_close", "BtnOpenRankingList", "btn_close", "BtnOpenRankingList"});
  EXPECT_TRUE(std::filesystem::exists(cached));
  EXPECT_EQ(RequestsTo("picture").size(), 2u);

  // A new user must not get the cached picture of the previous one. The id is percent-encoded, so
  // its dots, slash and question mark cannot change the path or the query.
  RewardGiftSDK::FBLoginSuccess("../x?y");
  Wait(1);
  EXPECT_THAT(RequestsTo("picture").back().url, testing::EndsWith("/%2E%2E%2Fx%3Fy/picture?width=200&height=200"));
}

class RewardCards : public CashOut {
 protected:
  void SetUp() override { Reset(R"({"developer": {"rewardTestPanel": true}})"); }
  // Valid only once the configuration has arrived, as rewardData is empty before that. The
  // reference should not be kept across a Reset.
  static GiftCard& Config() { return *RewardGiftSDK::ins->rewardData; }
};

TEST_F(RewardCards, TheTestPanelGrantsCardsUpToTheCapAndTheDailyLimit) {
  Start(8400);
  Follow({"Btn_ShowRewardCard"});
  EXPECT_EQ(TextOf("CongratulationMoneyText"), "+ $ 15.00");
  Follow({"GetBonusBtn", "GetBonusBtn"});
  Wait(1.5);
  EXPECT_EQ(TextOf("giftMoneyUI/txtMoney"), "$99.00");

  EXPECT_EQ(TextOf("Btn_model1/Value"), "+0.50(100%)");
  Follow({"Btn_model1", "GetBonusBtn"});
  Wait(2);
  EXPECT_EQ(DataManager::ShowTimesOfDay.Get(), 1);

  Config().limit = {{"0,9", 1}};
  Follow({"Btn_ShowRewardCard"});
  EXPECT_TRUE(SeesText("REACHED LIMIT"));
  Config().limit = {{"0,9", 5}};
  Config().probability = {{"0,9", 100}};
  Follow({"GetBonusBtn", "Btn_ShowRewardCard", "GetBonusBtn"});
  Wait(2);
  // The balance goes 8400 + 1500 = 9900, then + 50 = 9950, and the last card of 1200 would make
  // 11150 but stops at 10000. The day's total below counts the full 2750.
  EXPECT_EQ(DataManager::GoldCoin.Get(), 10000);
  EXPECT_EQ(DataManager::GetDailyDataByDateNow().money, 1500 + 50 + 1200);
  Follow({"Btn_ShowRewardCard"});
  EXPECT_FALSE(GiftCardDialog::ins);
}

TEST_F(RewardCards, ThePanelsSwitchesAndRefreshHoldOverTheGamesOwnStartUp) {
  // A first launch waits for the organic flag, and here for the network too; a later one starts the service at once.
  for (const bool isFirstLaunch : {true, false}) {
    SCOPED_TRACE(isFirstLaunch);
    // Repeats the fixture's set-up so that each pass starts from a fresh game; the recorded
    // requests belong to the test object and have to be cleared by hand.
    SetUp();
    requests.clear();
    BoolPref("Qvu_RewardCardInitialized").Set(!isFirstLaunch);
    driver->device.network.SetReachable(!isFirstLaunch);
    Start(0);
    Wait(5);
    driver->device.network.SetReachable(true);
    Wait(6);
    EXPECT_EQ(TextOf("Btn_model1/Value"), "+0.50(100%)");
    EXPECT_THAT(TextOf("Txt_Log"), HasSubstr("invitation code"));
    EXPECT_EQ(RequestsTo("/v2/user").size(), 1u);
    EXPECT_EQ(RequestsTo("/v2/config").size(), 1u);

    const Vec2 before = driver->Locate("BtnMoney").at;
    driver->Drag(before, before + Vec2{-150, 300}, 1);
    EXPECT_GT(glm::distance(driver->Locate("BtnMoney").at, before), 100);
  }
}

TEST_F(RewardCards, ATableMovesOnOneRowACallAndSurvivesBadRows) {
  Start(0);
  DataManager::UserActiveDays.Set(10);
  Config().limit = {{"1,3", 9}, {"4,6", 6}, {"7,20", 3}, {"21,99", 1}};
  // Ten active days belong to the row 7 to 20. A call that moves on without reaching the right row
  // answers -1, and the next one gives that row's 3.
  EXPECT_EQ(Config().GetLimit(), -1);
  EXPECT_EQ(Config().GetLimit(), 3);

  // With its row unreadable, 10 fits nowhere, and the last row answers although its range starts
  // at 21. An index beyond the table ends at the last row as well.
  Config().limit[2].first = "seven";
  EXPECT_EQ(Config().GetLimit(), 1);
  DataManager::LimitIndex.Set(40);
  EXPECT_EQ(Config().GetLimit(), 1);
  Config().limit.clear();
  Follow({"Btn_ShowRewardCard"});
  EXPECT_FALSE(GiftCardDialog::ins);
  EXPECT_TRUE(Logged("no daily limits"));
}

TEST_F(RewardCards, FromTheTenthRowOnARunOfRefusalsEndsInACard) {
  Start(0);
  // A thousand draws in one tick: their lines in the panel's log would only slow the test down.
  LogSdk::SetLogOn(false);
  // Eleven rows make index 10 valid, and as they are alike, only the index can change the result.
  // At 25 percent, 500 draws are all but certain to contain five refusals in a row; from index 10
  // on, the fifth draw after four refusals must give a card.
  Config().probability.assign(11, {"0,9999", 25});
  const auto longestRun = [] {
    int longest = 0;
    for (int i = 0, run = 0; i < 500; ++i)
      longest = std::max(longest, run = RewardGiftSDK::ins->IsShowRewardCard(0) ? 0 : run + 1);
    return longest;
  };
  EXPECT_GT(longestRun(), 4);
  DataManager::MainProbabilityIndex.Set(10);
  EXPECT_EQ(longestRun(), 4);
}

}  // namespace
}  // namespace drophop
