// The half of `GameManager` that changes the three balances.

#include "board/game_manager.h"
#include "board/holes/bottom_slots_manager.h"
#include "board/hud/main_game_ui.h"
#include "board/powerups/ad_dialog_ui.h"
#include "board/slots/slot_machine_manager.h"
#include "foundation/events/q_event_manager.h"
#include "foundation/helpers/gain_in_flight.h"
#include "foundation/helpers/numbers.h"
#include "foundation/sound/q_audio_manager.h"
#include "platform/core/random.h"
#include "platform/render/camera.h"
#include "platform/tween/tween.h"
#include "player/milestones.h"
#include "player/owed_gains.h"
#include "player/player_data_manager.h"
#include "services/q_sdk.h"
#include "ui/display_currency.h"
#include "ui/effects/money_card.h"
#include "ui/ui_manager.h"

namespace drophop {
namespace {

using Player = PlayerDataManager;

// The largest gains that are written at once, and the most balls that fly in a row.
constexpr int SmallCoinGain = 1500;
// In cents: a gain of 5 is credited at once, one of 6 gets the flight of money.
constexpr int SmallMoneyGain = 5;
constexpr int SmallBallGain = 10;

void Raise(Q_EventID event) { Q_EventManager::Instance().DispatchEvent(event); }
void Play(AUDIOTYPE sound) { Q_AudioManager::ins->PlayAudio(sound); }
DisplayCurrency& Counters() { return *UIManager::ins->displayCurrency; }

// The balance changes first, so that the milestone check and the listeners of the event already
// see the new amount.
void CommitCoins(int amount) {
  Player::Coin.Add(amount);
  milestones::CheckCoins();
  Raise(Q_EventID::ChangeCoin);
  if (Player::isShowSignCoinCashOutTip.Get()) MainGameUI::ins->ShowCoinCashOutTip();
}

void CommitMoney(int cents) {
  Player::Money.Add(cents);
  Raise(Q_EventID::ChangeMoney);
  MainGameUI::ins->ShowMoneyCashOutTip();
}

// The callback may be empty. It runs last, when the balance is written and the event has been
// raised.
void CommitBalls(int amount, const Action& then) {
  Player::Ball.Add(amount);
  Raise(Q_EventID::ChangeBall);
  if (then) then();
}

// The cue that credits a gain, which is credited all the same when its flight never ends, or the game is killed.
Action Landing(GainInFlight::Owed owed, Action credit) {
  // The GainInFlight is made while the cue is being built, before any icon flies, so the gain is
  // on record as owed for the whole flight. Landing then runs the credit.
  return [gain = GainInFlight(owed, std::move(credit))] { gain.Land(); };
}

// Gives the starting point of a short row of balls. The slot index matters only for
// FromBottomHole, where one outside the list makes at() throw; an unknown trigger starts at {0,
// 0}.
Vec2 RowOrigin(int triggerIndex, int bottomSlotIndex) {
  switch (triggerIndex) {
    case GameManager::FromSlotMachine: return Camera::main->WorldToScreen(SlotMachineManager::ins->effecOrigin);
    case GameManager::FromBottomHole:
      return BottomSlotsManager::ins->bottomslotsControllersList.at(static_cast<size_t>(bottomSlotIndex))
          ->txtQty->object.WorldPosition();
    case GameManager::FromBallShop: return UIManager::ins->popups.adDialogUI->btnFree.btn->object.WorldPosition();
    default: return {0, 0};
  }
}

}  // namespace

void GameManager::AddCoin(int addValue, std::string_view from) {
  // Zero and negative amounts take this path too, so a deduction is written immediately and
  // without a flight.
  if (addValue <= SmallCoinGain) {
    CommitCoins(addValue);
    return;
  }
  // The number pops up inside the credit, so it appears together with the change of balance and
  // not at the start of the flight.
  const Action credit = Landing(owed::Coins(addValue), [addValue] {
    CommitCoins(addValue);
    UIManager::ins->ShowAddValueNumText(std::to_string(addValue), *UIManager::ins->coinsNumTextParent);
  });
  Play(AUDIOTYPE::MoreCoins);
  ObjFlyToTargetAni(*effectCoinsPool, *Counters().coinIcon, credit);
  // Add both raises today's count and supplies the logged value. The credit waits for the landing,
  // so curCoin is the balance without this gain.
  Q_SDK::TaEventLog("bigCoin", {{"todayGetBigCoinTimes", Player::TodayGetBigCoinTimes.Add(1)},
                                {"addValue", addValue},
                                {"curCoin", Player::Coin.Get()},
                                {"from", from},
                                {"todayOnlineTime", Player::TodayOnlineTime.Get()}});
}

void GameManager::AddMoney(int addValue, std::string_view from) {
  if (addValue <= SmallMoneyGain) {
    CommitMoney(addValue);
  } else {
    // From here the cents are owed but not yet in the balance; CommitMoney runs when the last
    // piece lands.
    const Action credit = Landing(owed::Cents(addValue), [addValue] { CommitMoney(addValue); });
    Q_SDK::TaEventLog("bigMoney", {{"todayGetBigMoneyTimes", Player::TodayGetBigMoneyTimes.Add(1)},
                                   {"addValue", addValue},
                                   {"curMoney", Player::Money.Get()},
                                   {"from", from},
                                   {"todayOnlineTime", Player::TodayOnlineTime.Get()}});
    Play(AUDIOTYPE::MoreMoeny);
    // Dim comes before the effect because the effect's lastDeparts cue is what lifts the mask
    // again.
    Dim();
    MoneyCard::MoreMoneyEffect(*effectMoneysPool, addValue, *Counters().moneyIcon,
                               {.lastDeparts = [this] { FadeMask(); }, .lastLands = credit});
  }
  milestones::CheckMoney();
}

// Takes one of three ways to the same CommitBalls. Without an effect, or for a negative amount, it
// is immediate; above 10 a cloud of icons flies; from 1 to 10 a row does. Zero with the effect on
// matches none of them, so nothing is committed and the action is not called. In both flights the
// action waits for the last landing.
void GameManager::AddBall(int addValue, bool isShowEffect, std::string_view from, int triggerIndex, Action action,
                          int bottomSlotIndex) {
  // Kept apart from the credit because it goes in as anyLands, while the balance must change just
  // once, on lastLands.
  const Action landingSound = [] { Play(AUDIOTYPE::BallFlyEnd); };
  if (!isShowEffect || addValue < 0) {
    CommitBalls(addValue, action);
  } else if (addValue > SmallBallGain) {
    const Action credit = Landing(owed::Balls(addValue), [addValue, action] {
      CommitBalls(addValue, action);
      UIManager::ins->ShowAddValueNumText(std::to_string(addValue), *UIManager::ins->ballsNumTextParent);
    });
    ObjFlyToTargetAni(*effectBallsPool, *Counters().ballIcon, credit, landingSound);
    // Today's count is only read here and rises at the end of the method, so the first call of a
    // day logs 0.
    Q_SDK::TaEventLog("bigBall", {{"todayGetBallTimes", Player::TodayGetBallTimes.Get()},
                                  {"addValue", addValue},
                                  {"from", from},
                                  {"curBalls", Player::Ball.Get()},
                                  {"todayOnlineTime", Player::TodayOnlineTime.Get()}});
  } else if (addValue > 0) {
    const Action credit = Landing(owed::Balls(addValue), [addValue, action] { CommitBalls(addValue, action); });
    // A row shows the true number, 7 icons for 7 balls, whereas the cloud for a larger gain has a
    // random number unrelated to the amount.
    effectBallsPool->Row(addValue, RowOrigin(triggerIndex, bottomSlotIndex), *Counters().ballIcon,
                         {.lastLands = credit, .anyLands = landingSound});
  }
  // Counts calls, not balls: three calls with 5 balls each add 3, and calls with a negative amount
  // or zero count as well.
  Player::TodayGetBallTimes.Add(1);
}

// For a gain from a spot on the board. The tip at that spot is shown right away, even when the
// coins themselves are still in flight.
void GameManager::AddCoin(int addValue, Vec2 pos) {
  AddCoin(addValue, "");
  UIManager::ins->ShowHitValueTips("+" + std::to_string(addValue), ObstacleType::coin, pos);
}

void GameManager::AddMoney(int addValue, Vec2 pos) {
  AddMoney(addValue, "");
  // The balance is kept in cents, so the tip needs the amount converted to dollars.
  UIManager::ins->ShowHitValueTips("+$" + DollarsText(addValue), ObstacleType::money, pos);
}

// Replaces the balance without flight, log or milestone check. A gain still in flight is added on
// top of the new value when it lands.
void GameManager::SetCoin(int value) {
  Player::Coin.Set(value);
  Raise(Q_EventID::ChangeCoin);
}

void GameManager::SetMoney(int value) {
  Player::Money.Set(value);
  Raise(Q_EventID::ChangeMoney);
}

void GameManager::SetBall(int value) {
  Player::Ball.Set(value);
  Raise(Q_EventID::ChangeBall);
}

void GameManager::SetTime(int seconds) { Player::TodayClockOnlineTime.Set(seconds); }

void GameManager::SetDay(int value) { Player::LoginDays.Set(value); }

bool GameManager::isCanGenerateLightCoin() { return Player::Coin.Get() <= 4'500'000; }

// In cents, so the limit is 90 dollars, and exactly 9000 still passes.
bool GameManager::isCanGenerateIceMoney() { return Player::Money.Get() <= 9000; }

void GameManager::ReportBalances() {
  Q_SDK::TaSetUserProperties({{"curCoin", Player::Coin.Get()}});
  Q_SDK::TaSetUserProperties({{"curMoney", Player::Money.Get()}});
}

// The parent owns the new picture; the caller gets only a reference, which must not be used once
// the parent has removed it. The object has the sprite's own size, and the ratio scales it from
// there.
Object& GameManager::GetImgObj(Sprite spr, Object& parent, Vec2 origin, float scaleRation) {
  Object& picture = parent.AddChild("image", origin, spr.Size());
  picture.Add<Image>(spr);
  picture.SetScale(scaleRation);
  return picture;
}

void GameManager::ObjFlyToTargetAni(IconPool& icons, const Object& counter, Action lastLands, Action anyLands) {
  constexpr int FewestIcons = 20, MostIcons = 30;
  // A flight lasts long enough for the next big gain to start its own, so the pool is grown for two at once with the
  // first flight, rather than a few icons at a time over hours of play.
  icons.Reserve(2 * MostIcons);
  Dim();
  // The mask fades when the last icon leaves, not when it lands, so the screen clears while icons
  // are still on their way. The cue holds this manager, which therefore has to outlive the flight.
  icons.Scatter(
      Random::Int(FewestIcons, MostIcons), counter,
      {.lastDeparts = [this] { FadeMask(); }, .lastLands = std::move(lastLands), .anyLands = std::move(anyLands)});
}

void GameManager::Dim() {
  effctFlyMask->SetEnabled(true);
  // A fade left from an earlier flight would go on lowering the alpha and then switch the mask off
  // during the new one. Stopping it before the colour is set lets the new value, about 35 % black,
  // stay.
  tween::Kill(*effctFlyMask);
  effctFlyMask->color = {0, 0, 0, 90.f / 255};
}

void GameManager::FadeMask() {
  // The mask is disabled only after the 0.3 seconds, since disabling it at once would cut the fade
  // short.
  tween::Fade(*effctFlyMask, 0, 0.3f).OnComplete([this] { effctFlyMask->SetEnabled(false); });
}

}  // namespace drophop
