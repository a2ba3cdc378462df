#include "scratchcard/scratch_card_ui_manager.h"

#include "board/game_manager.h"
#include "foundation/helpers/numbers.h"
#include "foundation/sound/q_audio_manager.h"
#include "platform/storage/settings.h"
#include "platform/ui/canvas.h"
#include "player/player_prefs.h"
#include "scratchcard/cards/card_manager.h"
#include "scratchcard/data_manager.h"
#include "scratchcard/prizes/effect_manager.h"
#include "scratchcard/scratch_card_ball_barrage_ui.h"
#include "scratchcard/scratch_card_manager.h"
#include "scratchcard/task_manager.h"
#include "scratchcard/tip_manager.h"
#include "services/q_sdk.h"
#include "ui/effects/rising_text.h"
#include "ui/ui_manager.h"

namespace drophop::ScratchCard {
namespace {

using Store = DataManager;

// Vertical positions of the scroll view.
constexpr float Top = 1, AtTasks = 0.64f;

constexpr std::string_view Rules[] = {
    "Activity Period: Every 3 days once.",
    "How to acquire times: Free times refresh everyday, Get free times from ads and also exchange with cash.",
    "Daily times limit: 120 times limit.",
    "Rewards: Coins, cash and activity points.",
    "Exchange Rules: Activity points can be exchanged to cash. When it ends, the points will be cleared.",
    "Rewards Sent Rules: When points meet the requirements, we will send you rewards within 1-3 business days."};

std::string RulesText() {
  std::string text;
  for (const std::string_view rule : Rules) text += fmt::format("{}\r\n\n", rule);
  return text + fmt::format("* {} is not sponsor, nor is it involved in any {}  promotions, competitions or prizes.",
                            "Apple inc", Settings::Current().application.productName);
}

bool HasUseToday() { return Store::TodayRemainingUseTimes.Get() > 0; }
bool CanSpendUse() { return HasUseToday() && Store::CurRemainingUseTime.Get() > 0; }

void FadeIn(Object& page) { UIManager::AniOpenOtherUI(page.Require<CanvasGroup>()); }

void RaiseTo(const IntPref& sum, int value, int most) { sum.Set(std::max(sum.Get(), std::clamp(value, 0, most))); }

}  // namespace

void ScratchCardUIManager::Start() {
  using Self = ScratchCardUIManager;
  qusetionMarkBtn->onClick.Add(this, &Self::qusetionMarkBtnEvent);
  backBtn->onClick.Add(this, &Self::backBtnEvent);
  addPoinBtn->onClick.Add(this, &Self::addPoinBtnEvent);
  cashOutBtn->onClick.Add(this, &Self::cashOutBtnEvent);
  adBtn->onClick.Add(this, &Self::adBtnEvent);
  costmoneyBtn->onClick.Add(this, &Self::costmoneyBtnEvent);
  // Balls that are still falling behind the screen pay too.
  Q_EventManager::Instance().AddEventListener(Q_EventID::ChangeCoin, this, &Self::UpdateAssetUI);
  Q_EventManager::Instance().AddEventListener(Q_EventID::ChangeMoney, this, &Self::UpdateAssetUI);
  InitAllUI();
}

void ScratchCardUIManager::InitAllUI() {
  RestartClock();
  adBtnText->text = fmt::format("+{} Times", Store::curMaxRemainingTime);
  costMoneyBtnText->text = fmt::format("${} <color=#3D7B45>=</color> {} Times",
                                       DollarsText(Store::MoneyGetFreeTimesPrice), Store::MoneyGetFreeTimes);
  activityDescriptionText->text = RulesText();
  UpdateActivityTimeText();
}

void ScratchCardUIManager::InitCardAndPos() {
  FadeIn(*ScratchCardUI);
  tween::Kill(*curscrollRect);
  curscrollRect->ScrollTo(0);
  CardManager::ins->ImmediatelyRefreshCards(Store::CurRemainingUseTime.Get());
  OfferUses();

  const bool isFirstEnter = Store::IsFirstEnterScratchCard.Get();
  if (isFirstEnter) {
    Store::IsSettlementReward.Set(true);
    Store::IsFirstEnterScratchCard.Set(false);
  } else if (!Store::IsSettlementReward.Get()) {
    FadeIn(*ForcibleSettlementPanel);
  }
  UpdateAssetUI();
  Q_SDK::TaEventLog("inScratchCard", {{"startDate", Store::CurPeriodStartServerTime.Get().Text()},
                                      {"isFirstEnter", isFirstEnter},
                                      {"curMoney", Store::CurMoney.Get() / 100.0},
                                      {"enterScratchCardTimes", Store::EnterScratchCardTimes.Add(1)}});
}

void ScratchCardUIManager::backBtnEvent() {
  Q_AudioManager::ins->PlayAudio(AUDIOTYPE::ButtonClick);
  // The lock-out can close the screen at any moment; whatever was under way must not meet the next visit.
  SetWaitingForVideo(false);
  EffectManager::ins->ClosePopup();
  RewardDetailsPanel->SetActive(false);
  ForcibleSettlementPanel->SetActive(false);
  BreathTipSwitch(false);
  CardEndSetting();

  ScratchCardUI->SetActive(false);
  scratchCardManager->OpenEnter();
  GameManager::ins->InMainGame();
  scratchCardManager->gameView = GameView::EnterView;
  scratchCardManager->SwitchFreeText();
  Q_SDK::TaSetUserProperties({{"cumulativeAdBuyCardTimes", Store::AllPeriodCumulativeAdGetCardTimes.Get()},
                              {"cumulativeMoneyBuyCardTimes", Store::AllPeriodCumulativeMoneyGetCardTimes.Get()}});
}

void ScratchCardUIManager::OfferUses() {
  UpdateFreeBtnText();
  UpdateTodayUseTimesText();
  scratchCardManager->SwitchFreeText();
  if (!ScratchCardUI->IsActive() || !CardManager::ins->IsTopCardWaiting()) return;
  MaxTimesTip->SetActive(!HasUseToday());
  UpdateScratcCardBtn();
  if (CanSpendUse()) CardManager::ins->StartScrapeCard(true);
}

void ScratchCardUIManager::CardStartSetting() {
  constexpr float ScrollSeconds = 0.8f;
  if (CanSpendUse()) UpdateUseOneTimesData();
  BreathTipSwitch(false);
  ScrollTo(Top, ScrollSeconds);
  EffectManager::ins->scrollRectSwitchTimer.Cancel();
  SetControlsLocked(true);
}

void ScratchCardUIManager::UpdateUseOneTimesData() {
  CardManager::ins->CurUseCard().HoldPrize();
  ScratchCardBallBarrageUI::ins->SwitchBarragePanel(false);
  scratchCardManager->AddCurRemainingUseTime(-1);
  scratchCardManager->AddTodayRemainingUseTimes(-1);
  Store::CurPeriodUseCardTimes.Add(1);
  Store::AllPeriodCumulativeUseCardTimes.Add(1);
  Q_SDK::TaEventLog("clickFreeBtn", {{"todayClickFreeBtnTimes", Store::TodayClickFreeBtnTimes.Add(1)},
                                     {"todayUseCardTimes", Store::TodayUsedTimes()}});
}

void ScratchCardUIManager::CardEndSetting() {
  BtnSwitch(true);
  SetControlsLocked(false);
  ScratchCardBallBarrageUI::ins->SwitchBarragePanel(true);
}

void ScratchCardUIManager::SetControlsLocked(bool isLocked) {
  curscrollRect->SetEnabled(!isLocked);
  for (const Handle<Button>& button : AllBtnsList) button->interactable = !isLocked;
}

void ScratchCardUIManager::freeBtnEvent() {
  constexpr float ShakeSeconds = 1, ShakeStrength = 15;
  CardManager& cards = *CardManager::ins;
  const Action offerUses = [this] { OfferUses(); };
  if (!HasUseToday()) return cards.ResetCurCards(offerUses);
  if (Store::CurRemainingUseTime.Get() <= 0) {
    tween::Shake(todayUseTimesText->object, ShakeSeconds, ShakeStrength);
    // A card still beneath stays there until uses are bought; the exchanges come back meanwhile.
    if (cards.curCards.size() == 1) return cards.ResetCurCards(offerUses);
    return UpdateScratcCardBtn();
  }
  ScratchCardBallBarrageUI::ins->SwitchBarragePanel(false);
  if (cards.CurUseCard().isCanUse) return cards.StartScrapeCard(true);
  cards.ResetCurCards(offerUses);
}

void ScratchCardUIManager::qusetionMarkBtnEvent() { FadeIn(*RewardDetailsPanel); }

void ScratchCardUIManager::addPoinBtnEvent() { ScrollTo(AtTasks, 1); }

void ScratchCardUIManager::cashOutBtnEvent() {
  Q_AudioManager::ins->PlayAudio(AUDIOTYPE::ButtonClick);
  InvokeOpenBtn(*cashOutBtn);
  TipManager::ins->ShowSysTip("Not enough points");
}

void ScratchCardUIManager::ShowForcibleOutPanel() {
  if (!ForcibleOutPanel->IsActive()) FadeIn(*ForcibleOutPanel);
}

// A timer, because it must run out even when the button's screen closes first.
void ScratchCardUIManager::InvokeOpenBtn(Button& button, float time) {
  button.SetEnabled(false);
  button.After(time, [&button] { button.SetEnabled(true); });
}

void ScratchCardUIManager::ScrollTo(float verticalPosition, float seconds) {
  ScrollView& view = *curscrollRect;
  const float hidden = view.content->LocalRect().Size().y - view.object.LocalRect().Size().y;
  tween::Kill(view);
  const float from = view.Offset(), to = (Top - verticalPosition) * hidden;
  if (from != to) tween::Value(view, seconds, [=, &view](float share) { view.ScrollTo(glm::mix(from, to, share)); });
}

void ScratchCardUIManager::BtnSwitch(bool isSwitch) {
  constexpr float GrowSeconds = 0.5f;
  tween::Kill(*allBtnPanel);
  allBtnPanel->SetScale(0);
  allBtnPanel->SetActive(isSwitch);
  if (isSwitch) tween::Scale(*allBtnPanel, 1, GrowSeconds);
}

void ScratchCardUIManager::BreathTipSwitch(bool isSwitchOn) {
  constexpr float ScrollSeconds = 0.5f, BreathSeconds = 1, Faintest = 0.4f, Brightest = 0.8f;
  tween::Kill(*tipText);
  tipText->object.SetActive(isSwitchOn);
  if (!isSwitchOn) return;
  ScrollTo(Top, ScrollSeconds);
  tipText->color.a = Faintest;
  tween::Fade(*tipText, Brightest, BreathSeconds).SetLoops(Endless, LoopType::Yoyo);
}

const ScratchCardUIManager::Counter& ScratchCardUIManager::CounterOf(rewardType type) const {
  return type == rewardType::coin ? coin : type == rewardType::money ? money : point;
}

void ScratchCardUIManager::ShowAddValueNumText(const Reward& gain) const {
  ShowRisingText(gainText, gain.NumText(), *CounterOf(gain.type).textParent);
}

void ScratchCardUIManager::UpdateAssetUI(const Q_Event&) {
  coin.text->text = std::to_string(Store::CurCoin.Get());
  money.text->text = DollarsText(Store::CurMoney.Get());
  point.text->text = std::to_string(Store::CurPoint.Get());
}

void ScratchCardUIManager::UpdateFreeBtnText() {
  freeBtnText->text = fmt::format("FREE({}/{})", Store::CurRemainingUseTime.Get(), Store::curMaxRemainingTime);
}

void ScratchCardUIManager::UpdateTodayUseTimesText() {
  todayUseTimesText->text = fmt::format("{}/{}", Store::TodayUsedTimes(), Store::dailyUseCardMaxTimes);
}

void ScratchCardUIManager::SetPoint(int value) {
  Store::CurPoint.Set(std::max(0, value));
  UpdateAssetUI();
  TaskManager::ins->UpdateOKBtnImg();
}

void ScratchCardUIManager::SetTodayeUseTime(int value) {
  Store::TodayRemainingUseTimes.Set(Store::dailyUseCardMaxTimes - std::clamp(value, 0, Store::dailyUseCardMaxTimes));
  UpdateTodayUseTimesText();
}

void ScratchCardUIManager::SetPrizeCoin(int value) { RaiseTo(Store::PrizeCoin, value, GameManager::CoinCashOut - 1); }

void ScratchCardUIManager::SetPrizeMoney(int value) { RaiseTo(Store::PrizeMoney, value, MoneyPref::Max); }

void ScratchCardUIManager::SetPrizePoint(int value) { RaiseTo(Store::PrizePoint, value, INT_MAX); }

}  // namespace drophop::ScratchCard
