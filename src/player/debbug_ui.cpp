/*
 * Copies the saved balances, days and scratch-card values into input fields whenever the panel is
 * enabled, and writes them back when its save button is clicked. Saving goes through GameManager
 * and ScratchCardUIManager rather than straight to the saved entries. The other buttons call the
 * running managers, which are looked up at the click and so must exist by then.
 */
#include "player/debbug_ui.h"

#include "board/game_manager.h"
#include "board/holes/bottom_slots_manager.h"
#include "board/holes/slots_controller.h"
#include "board/slots/slot_machine_manager.h"
#include "foundation/helpers/numbers.h"
#include "platform/core/random.h"
#include "platform/text/strings.h"
#include "player/player_data_manager.h"
#include "scratchcard/data_manager.h"
#include "scratchcard/scratch_card_ui_manager.h"
#include "services/q_ad_controller.h"

namespace drophop {
namespace {

using Player = PlayerDataManager;
using Cards = ScratchCard::DataManager;

constexpr int CheatBalls = 99999;
constexpr int SecondsPerMinute = 60;

void Show(const Handle<InputField>& field, int value) { field->SetText(std::to_string(value)); }

// An empty field or one that does not parse as an int reads as 0, and Save then stores that 0.
int Read(const Handle<InputField>& field) { return ParseNumber<int>(field->GetText()).value_or(0); }

}  // namespace

void DebbugUI::OnEnable() {
  Show(coin, Player::Coin.Get());
  Show(money, Player::Money.Get());
  Show(Ball, Player::Ball.Get());
  // Saved in seconds, shown in whole minutes: 150 s appears as 2, and saving it again stores 120.
  Show(time, Player::TodayClockOnlineTime.Get() / SecondsPerMinute);
  Show(day, Player::LoginDays.Get());
  Show(point, Cards::CurPoint.Get());
  Show(todayScratchCardUseTime, Cards::TodayUsedTimes());
  Show(cardCoin, Cards::PrizeCoin.Get());
  Show(cardMoney, Cards::PrizeMoney.Get());
  Show(cardPoint, Cards::PrizePoint.Get());
}

void DebbugUI::Start() {
  btnSave->onClick.Add(this, &DebbugUI::Save);
  增加球库存->onClick.Add(this, [] { GameManager::ins->AddBall(CheatBalls, false, "Debug"); });
  启动老虎机->onClick.Add(this, [] { SlotMachineManager::ins->StartMachine(false, false, SlotTriggerType::slot); });
  随机生效一个承接物->onClick.Add(
      this, [] { Random::Pick(BottomSlotsManager::ins->bottomslotsControllersList)->BallInSlots(nullptr); });
  打开积分墙->onClick.Add(this, [] { Q_AdController::Instance->ShowOfferwall("test"); });
  colliderSwitchToggle->onValueChanged.Add(this, [this](bool isOn) { colliderSwitch = isOn; });
  adSwitchToggle->onValueChanged.Add(this, [this](bool isOn) { adSwitch = isOn; });
}

// Writes all ten fields, not only those that were edited.
void DebbugUI::Save() {
  GameManager& game = *GameManager::ins;
  game.SetCoin(Read(coin));
  game.SetMoney(Read(money));
  // Multiplied in 64 bits, since 40,000,000 minutes are 2,400,000,000 s, more than an int can
  // hold.
  game.SetTime(Saturated(int64_t{Read(time)} * SecondsPerMinute));
  game.SetDay(Read(day));
  game.SetBall(Read(Ball));

  auto& cards = *ScratchCard::ScratchCardUIManager::ins;
  cards.SetPoint(Read(point));
  cards.SetTodayeUseTime(Read(todayScratchCardUseTime));
  cards.SetPrizeCoin(Read(cardCoin));
  cards.SetPrizeMoney(Read(cardMoney));
  cards.SetPrizePoint(Read(cardPoint));
}

}  // namespace drophop
