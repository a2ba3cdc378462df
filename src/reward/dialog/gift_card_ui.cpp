#include "reward/dialog/gift_card_ui.h"

#include <algorithm>
#include <cmath>

#include "foundation/helpers/numbers.h"
#include "reward/data_manager.h"
#include "reward/dialog/gift_card_dialog.h"
#include "reward/dialog/ranking_list_ui.h"
#include "reward/reward_gift_sdk.h"

namespace drophop {
namespace {

// From this balance on, in cents, the player is asked to log in.
constexpr int LoginBalance = 9800;
constexpr float ChinaCashOutY = 70.7f, ChinaCardY = 200;

bool IsChina() { return RewardGiftSDK::ins->country == Country::China; }
int Balance() { return DataManager::GoldCoin.Get(); }
std::string Dollars(int cents) { return "$ " + RewardGiftSDK::FormatMoney(cents); }
std::string Yuan(int cents) { return RewardGiftSDK::FormatMoney(cents) + " 元"; }
std::string Shortfall() { return TwoDecimalsText(100 - Balance() / 100.0); }

}  // namespace

void GiftCardUI::Show(enumGiftCardType type, Action GetBonusCallback, Action CloseCallback, int viceModelId) {
  using enum enumGiftCardType;
  object.SetActive(true);
  Tip->SetActive(false);
  maskObj->SetActive(type == CashOut_Money);
  moneyObj->SetActive(type != CashOut_Money && !IsChina());
  labelCashOut->SetActive(type == CashOut_Money && !IsChina());
  BtnOpenRankingList->object.SetActive(type == CashOut_Money);
  Congratulation->SetActive(type != Reach_Limited);
  ReachLimit->SetActive(type == Reach_Limited);
  txtTotalMoney->text = Dollars(Balance());
  Bind(*BtnBack, CloseCallback);
  Bind(*BtnOpenRankingList, [] { GiftCardDialog::ins->rankingListUI->object.SetActive(true); });

  switch (type) {
    case CashOut_Money:
      LayOutCashOut();
      Bind(*GetBonusBtn, [this] { CashOut(); });
      break;
    case Reach_Limited:
      LayOutLimit();
      Bind(*GetBonusBtn, CloseCallback);
      break;
    case Get_Money:
      LayOutCard(viceModelId);
      Bind(*GetBonusBtn, [=, this] { Collect(GetBonusCallback, CloseCallback, viceModelId); });
      if (RewardGiftSDK::IsLimited(viceModelId)) DataManager::ShowTimesOfDay.Add(1);
      break;
  }
}

void GiftCardUI::LayOutCashOut() {
  txtButton->text = "Cash Out";
  if (!IsChina()) {
    txtTitle->text = "EARN CASH";
    CongratulationMoneyText->text = Dollars(std::min(Balance(), RewardGiftSDK::ForeignCashOut));
    labelCashOut->Require<Text>().text =
        Balance() >= RewardGiftSDK::ForeignCashOut ? "You have reached $100!" : "Reach $100 to cash out";
    if (Balance() >= LoginBalance) RefreshFBLoginState();
    return;
  }
  txtTitle->object.SetActive(false);
  SetChinaTitle("EARN CASH", *imgTitle_Cash);
  GetBonusBtn->object.Require<Image>().sprite = imgBtn_CashOut;
  constexpr int Goal = RewardGiftSDK::ChinaCashOut;
  CongratulationMoneyText->text = Yuan(Balance() <= Goal ? Balance() : Goal - 1);
  CongratulationMoneyText->object.position.y = ChinaCashOutY;
}

void GiftCardUI::LayOutLimit() {
  txtButton->text = "Ok";
  if (!IsChina()) {
    txtTitle->text = "REACHED LIMIT";
    return;
  }
  SetChinaTitle("您在今日已达领取上限\r\n请明日再来", *imgTitle_Regret);
  GetBonusBtn->object.SetActive(false);
  ReachLimitMoneyText->text = "距离微信提现100元仅差\r\n" + Shortfall() + "元";
}

void GiftCardUI::LayOutCard(int viceModelId) {
  txtButton->text = "Collect";
  const int amount = RewardGiftSDK::ins->GetCardValue(viceModelId);
  if (!IsChina()) {
    txtTitle->text = "CONGRATULATION";
    CongratulationMoneyText->text = "+ " + Dollars(amount);
    return;
  }
  SetChinaTitle("您获得了一个现金红包", *imgTitle_Congratulations);
  GetBonusBtn->object.Require<Image>().sprite = imgBtn_GetMoney;
  CongratulationMoneyText->text = "+ " + Yuan(amount);
  CongratulationMoneyText->object.position.y = ChinaCardY;
  CongratulationText->object.SetActive(false);
}

void GiftCardUI::SetChinaTitle(std::string title, const Object& picture) {
  txtTitle->text = std::move(title);
  for (const Handle<Object>& each : {imgTitle_Cash, imgTitle_Congratulations, imgTitle_Regret}) {
    each->SetActive(each.Get() == &picture);
  }
  BtnRule->object.SetActive(imgTitle_Cash->IsActive());
}

void GiftCardUI::RefreshFBLoginState() {
  if (object.IsActive()) txtButton->text = DataManager::FBIsLogin() ? "Cash Out" : "FB Login";
}

void GiftCardUI::CashOut() {
  if (IsChina()) {
    StartRoutine(ShowTip("余额不足，满30即可提现。"));
  } else if (Balance() >= LoginBalance && !DataManager::FBIsLogin()) {
    if (const Action& logIn = RewardGiftSDK::ins->FBLoginEvent) logIn();
  } else if (Balance() >= RewardGiftSDK::ForeignCashOut) {
    GiftCardDialog::ins->ShowSubmitUI();
  } else {
    StartRoutine(ShowTip("Not enough $100, Play and Earn $" + Shortfall() + " or more"));
  }
}

void GiftCardUI::Collect(const Action& GetBonusCallback, Action CloseCallback, int viceModelId) {
  GetBonusBtn->interactable = BtnBack->interactable = false;
  if (GetBonusCallback) GetBonusCallback();
  if (IsChina()) return CloseCallback();

  const int before = Balance();
  viceModelId <= 0 ? RewardGiftSDK::GetReward() : RewardGiftSDK::GetViceModelReward(viceModelId);
  currencyCollect->BoombToCollectCurrency(10);
  StartRoutine(DoFloatValueTween(before, Balance(), std::move(CloseCallback)));
}

Routine GiftCardUI::DoFloatValueTween(int from, int to, Action CloseCallback) {
  constexpr int Steps = 5;
  co_await Seconds(0.5);
  for (int step = 1; step <= Steps; ++step) {
    txtTotalMoney->text = Dollars(RoundHalfToEven(std::lerp(from, to, static_cast<double>(step) / Steps)));
    co_await Seconds(0.1);
  }
  RewardGiftSDK::AnnounceStatus(true);
  co_await Seconds(0.5);
  CloseCallback();
}

}  // namespace drophop
