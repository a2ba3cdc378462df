/*
 * Chooses the opening prizes of the three bottom holes, tells a hole which prizes it may draw, and
 * turns a full set of lit holes into one slot-machine spin. The opening runs as a routine, because
 * it may have to wait for the loading screen; it ends in a fixed layout or in one random draw per
 * hole. After that the holes draw for themselves and come back here for the tables, the icons and
 * the gate on generate prizes. A hole that lights up calls JudgeIsTriggerSlot, which clears the
 * lit flags before it starts the machine.
 */
#include "board/holes/bottom_slots_manager.h"

#include <algorithm>

#include "board/balls/ball_manager.h"
#include "board/game_manager.h"
#include "board/hud/collect_ball_ui.h"
#include "board/obstacles/obstacle_manager.h"
#include "board/slots/slot_machine_manager.h"
#include "foundation/sound/q_audio_manager.h"
#include "platform/core/log.h"
#include "platform/storage/settings.h"
#include "platform/tween/animator.h"
#include "platform/ui/input.h"
#include "player/player_data_manager.h"
#include "reward/reward_gift_sdk.h"
#include "services/q_sdk.h"
#include "ui/ui_manager.h"

namespace drophop {
namespace {

using enum SlotsType;
using Player = PlayerDataManager;

// For a reward service that is still not open after loading: no prize here pays money. The weights
// stay 0, which does not matter, since a fixed layout is set without a draw.
constexpr std::array<SlotsProp, 3> CoinsOnlyLayout{{{AddCoin, 100}, {AllEntityToCoin}, {AllEmptyToCoin}}};
// The first amount is in cents, so it pays one dollar; the 5 is a number of blocks.
constexpr std::array<SlotsProp, 3> NewPlayerLayout{{{AddMoney, 100}, {ReplaceObstacleToMoney, 5}, {AllEmptyToCoin}}};

// One row of the type-B opening: the highest money balance, in cents and inclusive, for which its
// prizes are given.
struct PlanBLayout {
  int upToCents;
  std::array<SlotsProp, 3> prizes;
};
// Must stay in ascending order of balance, because TryPlanB searches it by halves. A balance of
// 5999 takes the first row, 6000 the second, and 9000 is past the last, so it gets no layout.
constexpr PlanBLayout PlanBLayouts[] = {
    {5999, {{{GenerateLightCoin}, {GenerateIceMoney}, {GenerateBoom}}}},
    {7999, {{{AddMoney, 6}, {AddMoney, 6}, {AddMoney, 6}}}},
    {8999, {{{AddMoney, 1}, {AddMoney, 1}, {AddMoney, 1}}}},
};

// A service object that does not exist yet counts as not open.
bool IsRewardOpen() { return RewardGiftSDK::ins && !RewardGiftSDK::IsRewardClosed(); }

}  // namespace

BottomSlotsManager::BottomSlotsManager()
    : slotsPropConfig(ReadPrizeTable(Table::Load("json/SlotsPropConfig"))),
      slotsPropSpecialConfig(ReadSpecialPrizeTable(Table::Load("json/SlotsPropSpecialConfig"))) {
  ins = this;
}

void BottomSlotsManager::Update() {
  // The result is dropped: the key serves for the line that GetMaxConfig writes to the log.
  if (Settings::Current().developer.shortcuts && Input::WasKeyPressed("S")) GetMaxConfig(AddMoney);
}

void BottomSlotsManager::InitBottomType() { StartRoutine(DecideLayout()); }

Routine BottomSlotsManager::DecideLayout() {
  // The wait ends when the loading screen closes, whether or not the service has opened by then,
  // so the state is asked again below.
  if (!IsRewardOpen()) co_await Until([] { return UIManager::ins->IsLoadingClosed(); });
  if (!IsRewardOpen()) {
    SetBottomHoleType(CoinsOnlyLayout);
    co_return;
  }
  // The flag is stored as false once the layout is given, so the next call goes on to plan B or to
  // the draws.
  if (Player::NewPlayer.Get()) {
    SetBottomHoleType(NewPlayerLayout);
    Player::NewPlayer.Set(false);
    co_return;
  }
  // The exchange yields the old value, so plan B is tried on the first call that gets this far and
  // is skipped on later ones.
  if (!std::exchange(isInitOver, true) && TryPlanB()) co_return;
  // One after another, because each draw looks at the prizes already set in the other holes; this
  // keeps two holes from drawing the same generate prize.
  for (const auto& hole : bottomslotsControllersList) {
    hole->RandomType();
    co_await Seconds(0.1);
  }
}

// Gives the type-B layout if the user type, the remaining uses and the balance allow it; on false
// nothing has been changed and the caller draws instead. A negative balance is turned away here,
// since the search would otherwise give it the first row.
bool BottomSlotsManager::TryPlanB() {
  const int money = Player::Money.Get();
  if (Player::CurUserType.Get() != "TypeB" || Player::PlanBCanUseTimes.Get() <= 0 || money < 0) return false;
  // Finds the first row whose limit is not below the balance: 7500 cents passes over 5999 and
  // stops at 7999.
  const auto* layout = std::ranges::lower_bound(PlanBLayouts, money, {}, &PlanBLayout::upToCents);
  if (layout == std::end(PlanBLayouts)) return false;

  SetBottomHoleType(layout->prizes);
  Q_SDK::TaEventLog("typeBottomHole",
                    {{"typeBBottomHoleCumulativeTimes", Player::TypeBBottomHoleCumulativeTimes.Add(1)},
                     {"typeBottomHoleTodayTimes", Player::TypeBottomHoleTodayTimes.Add(1)}});
  isCanSetPlanB = true;
  Player::PlanBCanUseTimes.Add(-1);
  return true;
}

// The list must hold at least three holes by now; `at` throws if it is shorter.
void BottomSlotsManager::SetBottomHoleType(const std::array<SlotsProp, 3>& prizes) {
  for (size_t i = 0; i < prizes.size(); ++i) bottomslotsControllersList.at(i)->SetSlotsProp(prizes[i]);
}

// Starts from a quantity of 0, so a row without a fitting prize gives back that type with nothing
// to add. Prizes of weight 0 are passed over because they cannot be drawn, and of two equal
// amounts the first stays.
SlotsProp BottomSlotsManager::GetMaxConfig(SlotsType type) {
  SlotsProp largest{type};
  for (const SlotsProp& prize : slotsPropConfig.RowFor(Player::Money.Get())) {
    if (prize.type == type && prize.probability > 0 && prize.addQty > largest.addQty) largest = prize;
  }
  Log::Info("The largest {} prize is {}", NameOf(type), largest.addQty);
  return largest;
}

// The pointer leads into the vector, so it must not be kept across a change to the list. On null
// the hole hides its icon.
const SlotsPropAttribute* BottomSlotsManager::GetAdBtnAttributeByType(SlotsType type) const {
  const auto found = std::ranges::find(slotsPropAttribute, type, &SlotsPropAttribute::type);
  return found != slotsPropAttribute.end() ? &*found : nullptr;
}

bool BottomSlotsManager::isCanRefreshEelement(SlotsType type) const {
  // Blocks on the field and on their way are known by obstacle kind, prizes in holes by slot type,
  // so both are needed for one question.
  const auto isAbsent = [&](ObstacleType kind) {
    return !ObstacleManager::ins->JundgeIsCotainElement(kind) && !JundgeHoleIsCotainElement(type) &&
           !tempFlyList.contains(kind);
  };
  switch (type) {
    case GenerateLightCoin: return GameManager::isCanGenerateLightCoin() && isAbsent(ObstacleType::lightCoin);
    case GenerateIceMoney: return GameManager::isCanGenerateIceMoney() && isAbsent(ObstacleType::iceMoney);
    case GenerateBoom: return isAbsent(ObstacleType::boom);
    default: return true;
  }
}

// The hole that is drawing is searched too, and still holds its old prize at that moment. A hole
// that shows GenerateBoom therefore cannot draw it twice in a row.
bool BottomSlotsManager::JundgeHoleIsCotainElement(SlotsType type) const {
  return std::ranges::any_of(bottomslotsControllersList,
                             [type](const auto& hole) { return hole->GetSlotsProp().type == type; });
}

// Called by a hole just after it has lit itself, and before its own prize is paid. The flags are
// cleared before the machine starts, so the next set begins with no hole lit.
void BottomSlotsManager::JudgeIsTriggerSlot() {
  const auto& holes = bottomslotsControllersList;
  if (!std::ranges::all_of(holes, [](const auto& hole) { return hole->isTriggerSlot; })) return;
  for (const auto& hole : holes) hole->ResetTriggerState();
  for (const auto& hole : holes) hole->ShowHoleEffect();
  SlotMachineManager::ins->StartMachine(false, false, SlotTriggerType::hole);
}

// Keeps the fire button off for 1.1 seconds in all: one second before the shot and a tenth after
// it. The count is a copy, as the collector bar is set back to zero at once.
Routine BottomSlotsManager::JetBall(int count) {
  CollectBallUI::ins->SwitchFireBtn(false);
  co_await Seconds(1);
  PlayPipeFireAudio();
  BallManager::ins->DropBall(count, BallType::Green);
  co_await Seconds(0.1);
  CollectBallUI::ins->SwitchFireBtn(true);
}

// The length is read once, at the call: a state of 0.8 seconds and a delay of 0.2 run the action
// after one second, even if the animator changes state meanwhile.
void BottomSlotsManager::AniPlayOver(const Animator& animator, Action action, float delay) {
  AniPlayIn(std::move(action), animator.CurrentStateLength() + delay);
}

void BottomSlotsManager::PlayPipeFireAudio() { Q_AudioManager::ins->PlayAudio(AUDIOTYPE::Boom); }

}  // namespace drophop
