/*
 * Runs the prize wheel from the click on the entry to the payout and back. The day's first spin
 * starts at once, later ones after a rewarded video. A spin is counted and its prize fixed while
 * the panels are out of view, so the turn only plays out a result that is already decided. The
 * prize travels as a gain in flight and reaches the balance when the effect calls back. Spin and
 * Return share one routine handle, so neither starts while the other runs.
 */
#include "redeem/turnplate/turnplate_manager.h"

#include "foundation/helpers/gain_in_flight.h"
#include "foundation/helpers/numbers.h"
#include "foundation/sound/q_audio_manager.h"
#include "player/owed_gains.h"
#include "player/player_data_manager.h"
#include "redeem/redeem_ui.h"
#include "redeem/turnplate/effect_manager.h"
#include "reward/reward_gift_sdk.h"
#include "services/rewarded_video.h"
#include "ui/ui_manager.h"

namespace drophop::Turnplate {
namespace {

using Player = PlayerDataManager;

// Every panel takes this long to come or to go.
constexpr float PanelSeconds = 0.5f;
// Longer than the 2.5 seconds for which the refusal tip rises, so the tip is gone before the
// button works again.
constexpr float RefusalSeconds = 3;
constexpr int FullTurns = 5;

void Play(AUDIOTYPE sound) { Q_AudioManager::ins->PlayAudio(sound); }

// The counter holds the spins already made today, so it is zero just before the free one.
bool IsNextSpinFree() { return Player::TodayTurnplateUseTimes.Get() <= 0; }

// The panel is active at scale zero during the delay, so IsActive already holds then. A running
// tween is killed first, or a panel caught while shrinking would be scaled by two tweens at once.
Tween Grow(Object& panel, float delay = 0) {
  tween::Kill(panel);
  panel.SetScale(0);
  panel.SetActive(true);
  return tween::Scale(panel, 1, PanelSeconds).SetDelay(delay);
}

// The panel stays active until the tween completes, so callers await it before they bring in the
// next panel. The callback holds a reference: the object must live as long as its tween.
Tween Shrink(Object& panel) {
  tween::Kill(panel);
  panel.SetScale(1);
  return tween::Scale(panel, 0, PanelSeconds).OnComplete([&panel] { panel.SetActive(false); });
}

// Straight into the store, past the wallet and its flights.
void Credit(const TurnplateRewardConfig& prize) {
  const auto announce = [&prize](Q_EventID event, const Handle<Object>& gainParent) {
    Q_EventManager::Instance().DispatchEvent(event);
    UIManager::ins->ShowAddValueNumText(AmountText(prize), *gainParent);
  };
  const RedeemUI& page = *RedeemUI::ins;
  switch (prize.type) {
    case TurnplateRewardType::AddCoin:
      Player::Coin.Add(prize.addQty);
      return announce(Q_EventID::ChangeCoin, page.CoinsNumTextParent);
    case TurnplateRewardType::AddMoney:
      Player::Money.Add(prize.addQty);
      return announce(Q_EventID::ChangeMoney, page.MoneysNumTextParent);
    case TurnplateRewardType::AddBall:
      Player::Ball.Add(prize.addQty);
      return announce(Q_EventID::ChangeBall, page.BallsNumTextParent);
    case TurnplateRewardType::Star: return;
  }
}

// Saved as owed from the tick that counts the spin.
GainInFlight Promise(const TurnplateRewardConfig& prize) {
  // Holds a copy, because the caller passes prizeContent, which the next spin overwrites.
  const Action credit = [prize] { Credit(prize); };
  switch (prize.type) {
    case TurnplateRewardType::AddCoin: return GainInFlight(owed::Coins(prize.addQty), credit);
    case TurnplateRewardType::AddMoney: return GainInFlight(owed::Cents(prize.addQty), credit);
    case TurnplateRewardType::AddBall: return GainInFlight(owed::Balls(prize.addQty), credit);
    case TurnplateRewardType::Star: break;
  }
  // A star changes no balance, so there is no amount to save as owed.
  return GainInFlight(credit);
}

}  // namespace

void TurnplateReward::SetCurSlotConfig(const TurnplateRewardConfig& slot, Sprite sprite) const {
  const bool isStar = slot.type == TurnplateRewardType::Star;
  image->sprite = sprite;
  image->object.pivot.y = isStar ? 0.65f : 0.5f;
  numText->object.SetActive(!isStar);
  // Money is counted in cents but shown in dollars; coins and balls are plain counts.
  numText->text = slot.type == TurnplateRewardType::AddMoney ? DollarsText(slot.addQty) : GroupedText(slot.addQty);
}

bool TurnplateManager::HasSpinsLeft() { return Player::TodayTurnplateUseTimes.Get() < SpinsPerDay; }

// Records the resting places before a tween moves these objects, since the later resets return to
// them.
void TurnplateManager::Awake() {
  handStartPos = hand->position;
  tipUIStartPos = tipUI->position;
  panelStartPos = turnplateBtnPanel->position;
  btnEnter->onClick.Add(this, &TurnplateManager::BtnClickEvent);
}

void TurnplateManager::OnEnable() {
  for (const Handle<Object>& panel : {turnplateBtnPanel, turnplatePanel, Title}) {
    tween::Kill(*panel);
    panel->SetActive(false);
  }
  // A finished shrink leaves the entry at scale zero, and an interrupted shake can leave it off
  // its place.
  turnplateBtnPanel->SetScale(1);
  turnplateBtnPanel->position = panelStartPos;
  SetWaitingForVideo(false);
  SwitchRedeemBackBtn(true);
  ResetTipUI();
  // Comes after the wheel panel has been switched off, because Init does nothing while that panel
  // is active.
  Init();
}

void TurnplateManager::OnDisable() {
  tween::Kill(*loadingImg);
  tween::Kill(*bigTurnplate);
  StopTipAni();
  // The flag is still set only when the page closes in mid-turn; the background music then takes
  // over from the sound of the turn.
  if (std::exchange(isTurning, false)) Play(AUDIOTYPE::MainBGM);
}

void TurnplateManager::Init() {
  if (RewardGiftSDK::IsRewardClosed() || turnplatePanel->IsActive()) return;
  turnplateBtnPanel->SetActive(true);
  UpdateTimesText();
  UpdateCashOutText();
  ShowTipAni();
}

void TurnplateManager::SwitchRedeemBackBtn(bool isOpen) const {
  if (isOpen) {
    redeemBcakBtn->Create();
  } else {
    redeemBcakBtn->Destroy();
  }
}

// A refused click keeps the back button. Otherwise it goes before the video or spin begins, and
// giveUp, Return or the next opening restores it.
void TurnplateManager::BtnClickEvent() {
  Play(AUDIOTYPE::ButtonClick);
  if (!HasSpinsLeft()) return Refuse();
  SwitchRedeemBackBtn(false);
  if (IsNextSpinFree()) return StartBigTurnplate();

  SetWaitingForVideo(true);
  const Action giveUp = [this] {
    SetWaitingForVideo(false);
    SwitchRedeemBackBtn(true);
  };
  RewardedVideo{.from = "adToTurnplate",
                .fromScene = "TurnplateEnter",
                .onReady = [this] { SetWaitingForVideo(false); },
                .onNoVideo = giveUp,
                .onComplete = [this] { StartBigTurnplate(); },
                .onError = giveUp}
      .WaitAndShow(*this, *loadingImg);
}

void TurnplateManager::Refuse() {
  Play(AUDIOTYPE::BlColorBallFail);
  tween::Shake(*turnplateBtnPanel, 1, 15);
  btnEnter->interactable = false;
  After(RefusalSeconds, [this] { btnEnter->interactable = true; });
  ResetTipUI();
  tipUI->SetActive(true);
  tween::MoveY(*tipUI, tipUIStartPos.y + 500, 2.5f).OnComplete([this] { ResetTipUI(); });
}

// Passing false also brings the ad icon up to date, which is why Return calls it after spins have
// been counted.
void TurnplateManager::SetWaitingForVideo(bool isWaiting) const {
  btnEnter->interactable = !isWaiting;
  loadingImg->SetActive(isWaiting);
  adIcon->SetActive(!isWaiting && !IsNextSpinFree());
}

// Tests the day's limit again, because this can be called without passing through BtnClickEvent.
void TurnplateManager::StartBigTurnplate() {
  if (!sequence.IsRunning() && HasSpinsLeft()) sequence = StartRoutine(Spin());
}

void TurnplateManager::ReturnTrunplateEnter() {
  if (!sequence.IsRunning() && turnplatePanel->IsActive()) sequence = StartRoutine(Return());
}

Routine TurnplateManager::Spin() {
  co_await MakeWayForWheel();
  // Keep these two lines free of any co_await between them: a spin must not be counted without its
  // prize being owed.
  const auto slot = static_cast<float>(SetTurnplateReward());
  const GainInFlight gain = Promise(*prizeContent);

  bigTurnplate->rotation = 0;
  const Tween entrance = Grow(*turnplatePanel, PanelSeconds);
  co_await entrance.Ended();

  isTurning = true;
  Play(AUDIOTYPE::BlColorBallRun);
  // The wheel starts at 0 with slot 0 at the pointer, and a negative angle brings slot i there.
  // For slot 2 that is -(5 * 360 + 60 * 2) = -1920 degrees in 3.55 + 0.2 = 3.75 seconds.
  const Tween turn =
      tween::Rotate(*bigTurnplate, -(FullTurns * 360 + SlotDegrees * slot), 3.55f + 0.1f * slot).SetEase(rotateCurve);
  co_await turn.Ended();
  isTurning = false;
  Q_AudioManager::ins->StopAudio();
  // The callback owns a copy of the gain, since this routine ends before the effect does.
  EffectManager::ins->ShowEffect(*prizeContent, [gain] { gain.Land(); });
}

// On a repeated spin the wheel panel is still up, and only that panel shrinks. Otherwise the entry
// goes, together with the rest of the redeem page.
Routine TurnplateManager::MakeWayForWheel() {
  if (turnplatePanel->IsActive()) {
    const Tween exit = Shrink(*turnplatePanel);
    co_await exit.Ended();
    co_return;
  }
  btnEnter->interactable = false;
  StopTipAni();
  RedeemUI::ins->HideRedeemUI(PanelSeconds);
  const Tween exit = Shrink(*turnplateBtnPanel);
  co_await exit.Ended();
  // Not awaited: Spin gives the wheel panel the same delay, so title and wheel grow together.
  Grow(*Title, PanelSeconds);
}

// Undoes MakeWayForWheel. The buttons come back only once the entry has fully grown, so no click
// can land in mid-animation.
Routine TurnplateManager::Return() {
  Shrink(*Title);
  const Tween exit = Shrink(*turnplatePanel);
  co_await exit.Ended();

  RedeemUI::ins->ShowRedeemUI(PanelSeconds);
  UpdateCashOutText();
  const Tween entrance = Grow(*turnplateBtnPanel);
  co_await entrance.Ended();
  SwitchRedeemBackBtn(true);
  SetWaitingForVideo(false);
  ShowTipAni();
}

// Counting comes before the odds are asked, so the number includes this spin: the third one of all
// time passes 3 and is a big one.
size_t TurnplateManager::SetTurnplateReward() {
  Player::TodayTurnplateUseTimes.Add(1);
  const int number = Player::CumulativeUseTurnplateTimes.Add(1);
  UpdateTimesText();

  const auto [slots, rewardSlotIndex] = odds.GetCurTurnplateRewardConfig(TurnplateOdds::IsBigPrizeSpin(number));
  for (size_t i = 0; i < SlotCount; ++i) {
    turnplateRewardList[i].SetCurSlotConfig(slots[i], rewardSprites[static_cast<size_t>(slots[i].type)]);
  }
  prizeContent = slots[rewardSlotIndex];
  return rewardSlotIndex;
}

void TurnplateManager::UpdateTimesText() const {
  timesText->text = fmt::format("Times: {}/{}", Player::TodayTurnplateUseTimes.Get(), SpinsPerDay);
  timesText->color = timesTextColors[HasSpinsLeft() ? 0 : 1];
  freeIcon->SetActive(IsNextSpinFree());
}

void TurnplateManager::UpdateCashOutText() const {
  cashOutText->text = fmt::format("Withdraw in advance\nall your money ( <color=#6AFF00>${}</color> )",
                                  DollarsText(Player::Money.Get()));
}

// Stops the old animation first, so repeated calls don't stack endless loops and the hand starts
// from its recorded place.
void TurnplateManager::ShowTipAni() const {
  StopTipAni();
  if (!HasSpinsLeft()) return;
  hand->SetActive(true);
  tween::MoveY(*hand, handStartPos.y + 50, 0.5f).SetLoops(Endless, LoopType::Yoyo);
  tween::Rotate(*smallTurnplate, -360, 2).SetLoops(Endless, LoopType::Yoyo);
}

void TurnplateManager::StopTipAni() const {
  tween::Kill(*hand);
  hand->position = handStartPos;
  hand->SetActive(false);
  tween::Kill(*smallTurnplate);
  smallTurnplate->rotation = 0;
}

void TurnplateManager::ResetTipUI() const {
  tween::Kill(*tipUI);
  tipUI->position = tipUIStartPos;
  tipUI->SetActive(false);
}

}  // namespace drophop::Turnplate
