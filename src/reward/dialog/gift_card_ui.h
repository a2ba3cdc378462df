#pragma once

#include "foundation/effects/ui_currency_collect.h"
#include "reward/dialog/dialog_panel.h"

namespace drophop {

enum class enumGiftCardType { Get_Money, CashOut_Money, Reach_Limited };

// The first panel of the cash-out dialog. It shows a reward card, the balance to cash out, or that today's cards are
// used up. Each build variant's template leaves out the parts that only the other one uses.
class GiftCardUI : public DialogPanel {
 public:
  Handle<Text> txtTotalMoney, txtTitle, txtButton, CongratulationText, CongratulationMoneyText;
  Handle<Button> GetBonusBtn, BtnBack, BtnOpenRankingList;
  Handle<Object> Congratulation, ReachLimit, maskObj, moneyObj, labelCashOut;
  // Foreign.
  Handle<UICurrencyCollect> currencyCollect;
  // China.
  Handle<Text> ReachLimitMoneyText;
  Handle<Object> imgTitle_Cash, imgTitle_Congratulations, imgTitle_Regret;
  Handle<Button> BtnRule;
  Sprite imgBtn_GetMoney, imgBtn_CashOut;

  // Activates the panel, lays it out and binds its buttons.
  void Show(enumGiftCardType type, Action GetBonusCallback, Action CloseCallback, int viceModelId);
  void RefreshFBLoginState();

 private:
  void LayOutCashOut();
  void LayOutLimit();
  void LayOutCard(int viceModelId);
  void SetChinaTitle(std::string title, const Object& picture);

  void CashOut();
  void Collect(const Action& GetBonusCallback, Action CloseCallback, int viceModelId);
  // Counts the top line up, in cents, and then closes.
  Routine DoFloatValueTween(int from, int to, Action CloseCallback);
};

}  // namespace drophop
