#pragma once

#include <array>

#include "foundation/events/q_event_manager.h"
#include "platform/time/date_time.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "scratchcard/records.h"

namespace drophop::ScratchCard {

class ScratchCardManager;

// The controller of the scratch-card screen. Its object is always active, because it also runs the activity's clock.
class ScratchCardUIManager : public Component {
 public:
  // One balance at the top of the screen.
  struct Counter {
    Handle<Text> text;
    // Where flying icons land, and where gains rise from.
    Handle<Object> icon, textParent;
  };

  static inline Handle<ScratchCardUIManager> ins;

  ScratchCardUIManager() { ins = this; }

  // The screen's content.
  Handle<Object> ScratchCardUI;
  Handle<Button> qusetionMarkBtn, backBtn, addPoinBtn, cashOutBtn, adBtn, costmoneyBtn;
  // Locked while a card is half scratched.
  std::vector<Handle<Button>> AllBtnsList;
  Handle<ScrollView> curscrollRect;
  Counter coin, money, point;
  Template gainText;
  Handle<Text> activityTimeText, activityRemainingTimeText, activityDescriptionText;
  Handle<Text> todayUseTimesText, freeBtnText, adBtnText, costMoneyBtnText;
  // The hint takes the place of the button panel while a card can be scratched.
  Handle<Text> tipText;
  Handle<Object> allBtnPanel, AddTimesBtnPanel, MaxTimesTip;
  Handle<Object> loadingImage, adIcon;
  std::array<Handle<Image>, 2> waves;
  Handle<Object> ForcibleOutPanel, ForcibleSettlementPanel, RewardDetailsPanel;
  Handle<ScratchCardManager> scratchCardManager;

  // Opens the screen on a new pile, and closes it.
  void InitCardAndPos();
  void backBtnEvent();

  // The first stroke on a card, its reveal, and the end of its prize popup.
  void CardStartSetting();
  void CardEndSetting();
  void freeBtnEvent();

  void BtnSwitch(bool isSwitch);
  void BreathTipSwitch(bool isSwitchOn);
  // Shows the exchanges when they are the only way to go on.
  void UpdateScratcCardBtn();

  // Not for the empty kind.
  const Counter& CounterOf(rewardType type) const;
  void ShowAddValueNumText(const Reward& gain) const;
  void UpdateAssetUI(const Q_Event& = {});
  void UpdateFreeBtnText();
  void UpdateTodayUseTimesText();

  // Makes a button deaf for a moment, against double taps.
  static void InvokeOpenBtn(Button& button, float time = 1);

  void SetPoint(int value);
  // For the cheat panel: the uses made today, and the three prize sums, which can only be raised.
  void SetTodayeUseTime(int value);
  void SetPrizeCoin(int value);
  void SetPrizeMoney(int value);
  void SetPrizePoint(int value);

 private:
  void Start() override;
  void InitAllUI();
  // Brings texts, exchanges and the waiting card in line with uses that have changed by themselves.
  void OfferUses();
  void UpdateUseOneTimesData();
  void SetControlsLocked(bool isLocked);
  // 1 is the top, and 0 the bottom.
  void ScrollTo(float verticalPosition, float seconds);
  void ShowForcibleOutPanel();

  void qusetionMarkBtnEvent();
  void addPoinBtnEvent();
  void cashOutBtnEvent();

  // The exchanges.
  void adBtnEvent();
  void AdComplete();
  void costmoneyBtnEvent();
  void SetWaitingForVideo(bool isWaiting);
  void ShowWave();
  void StopWave();

  // The clock.
  void OnApplicationFocus(bool focus) override;
  void RestartClock();
  Routine UpdateTime();
  void JudgeTime(DateTime curTime);
  void BeginDay(DateTime curTime);
  void BeginPeriod(DateTime curTime);
  void UpdateActivityTimeText();

  RoutineHandle updateTimeCor;
};

}  // namespace drophop::ScratchCard
