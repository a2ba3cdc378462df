/*
 * Picks the outcome of a spin. `Decide` counts the spin and then asks three sources in turn: the
 * script for the first spin ever, the plan for the player's type, and a weighted draw from a
 * config table. The plans go by the spin counts of this run and the player's money; one with
 * nothing to give returns null, which hands the spin to the draw.
 */
#include "board/slots/slot_machine_odds.h"

#include <algorithm>

#include "board/holes/bottom_slots_manager.h"
#include "foundation/helpers/q_mathf.h"
#include "platform/core/log.h"
#include "player/player_data_manager.h"
#include "services/q_ad_controller.h"
#include "services/q_sdk.h"

namespace drophop {
namespace {

using Player = PlayerDataManager;
using Type = SlotMachineType;

// Above it, flash coins are never paid.
constexpr int CoinCap = 4'800'000;
// Cents.
constexpr int PlansEndAt = 9500, PlanBBombsFrom = 8000;

constexpr SlotMachine Scripted(Type type, int addQty, int symbol) {
  return {.type = type, .addQty = addQty, .img = ReelSymbols{symbol, symbol, symbol}};
}

constexpr SlotMachine firstSpin = Scripted(Type::InPowerBall, 0, 12);
constexpr SlotMachine FixedPosToBoom = Scripted(Type::FixedPosToBoom, 0, 4);
constexpr SlotMachine emptyToMoney10 = Scripted(Type::EmptyToMoney, 10, 0);
constexpr SlotMachine allToMoney = Scripted(Type::AllToMoney, 0, 6);
constexpr SlotMachine dropBall20 = Scripted(Type::DropBall, 20, 9);
constexpr SlotMachine addBall = Scripted(Type::AddBall, 5, 19);

// Plan A picks evenly from one of the lists of the first band that the money is below.
struct Band {
  int below;
  std::vector<const SlotMachine*> noVideo, video;
};

// `PlanA` needs the limits in rising order, with `PlansEndAt` last. An outcome listed twice is
// picked twice as often: without a video, money from 6000 to 7999 gives `dropBall20` two times in
// three.
const Band PlanABands[] = {
    {6000, {&dropBall20, &emptyToMoney10, &allToMoney}, {&emptyToMoney10, &allToMoney}},
    {8000, {&dropBall20, &emptyToMoney10, &dropBall20}, {&emptyToMoney10, &addBall}},
    {9000, {&dropBall20, &addBall}, {&FixedPosToBoom, &addBall}},
    {PlansEndAt, {&addBall}, {&addBall}},
};

bool IsMoneyInPlanRange() { return Player::Money.Get() >= 0 && Player::Money.Get() < PlansEndAt; }

void CountPlanSpin(const std::string& event, const PlayerPref<int>& today, const PlayerPref<int>& cumulative) {
  Q_SDK::TaEventLog(event, {{event + "CumulativeTimes", cumulative.Add(1)}, {event + "TodayTimes", today.Add(1)}});
}

void BuryPointTypeASlotMachinceNoAd() {
  CountPlanSpin("typeANoAdSlotMachine", Player::TypeANoAdSlotMachineTodayTimes,
                Player::TypeANoAdSlotMachineCumulativeTimes);
}

void BuryPointTypeASlotMachince() {
  CountPlanSpin("typeASlotMachine", Player::TypeASlotMachineTodayTimes, Player::TypeASlotMachineCumulativeTimes);
}

void BuryPointTypeBSlotMachince() {
  CountPlanSpin("typeBSlotMachine", Player::TypeBSlotMachineTodayTimes, Player::TypeBSlotMachineCumulativeTimes);
}

}  // namespace

SlotMachineOdds::SlotMachineOdds(const Table& slotTable, const Table& holeTable)
    : slot777Config(ReadSlotMachineTable(slotTable)), hole777Config(ReadSlotMachineTable(holeTable)) {
  for (const Table& row : holeTable.Members()) holeKeys.push_back(row.WholeKey());
}

// The scripted spin is counted too: in the run that begins with it, the next spin is number 2, so
// plan A's opening spin is passed over and plan B can only give its second outcome.
SlotMachine SlotMachineOdds::Decide(bool forceWin, bool fromAd, SlotTriggerType trigger) {
  ++SlotTimes;
  if (Q_AdController::Instance->isSeeAdOver) ++SeeAdSlotTimes;

  if (Player::IsFirstUseSlotMachine.Get()) {
    Player::IsFirstUseSlotMachine.Set(false);
    return firstSpin;
  }
  const SlotMachine* planned = SetA_BPlan();
  return planned ? *planned : Draw(forceWin, fromAd, trigger);
}

const SlotMachine* SlotMachineOdds::SetA_BPlan() {
  const std::string userType = Player::CurUserType.Get();
  if (userType == "TypeA") return PlanA();
  return userType == "TypeB" ? PlanB() : nullptr;
}

// The first spin of a run, and the first after its first video.
const SlotMachine* SlotMachineOdds::PlanA() {
  if (Player::PlanACanUseTimes.Get() <= 0) {
    Log::Info("plan A is used up for today");
    return nullptr;
  }
  const bool sawVideo = Q_AdController::Instance->isSeeAdOver;
  // Once a video was seen, the count since then decides. Two spins, a video and a third spin give
  // `SlotTimes` 3 but `SeeAdSlotTimes` 1, so the third can be planned as well.
  if ((sawVideo ? SeeAdSlotTimes : SlotTimes) != 1 || !IsMoneyInPlanRange()) return nullptr;

  // The limit is exclusive: 5999 falls in the first band and 6000 in the second. After the range
  // check above, a band is always found.
  const Band& band = *std::ranges::upper_bound(PlanABands, Player::Money.Get(), {}, &Band::below);
  const SlotMachine* outcome = Random::Pick(sawVideo ? band.video : band.noVideo);
  // `exchange` sets the flag and gives its old value, so only the first planned spin of a run
  // takes one off.
  if (!std::exchange(isReducePlanATimes, true)) Player::PlanACanUseTimes.Add(-1);
  sawVideo ? BuryPointTypeASlotMachince() : BuryPointTypeASlotMachinceNoAd();
  return outcome;
}

// The first two spins of a run.
const SlotMachine* SlotMachineOdds::PlanB() const {
  if (!BottomSlotsManager::ins->isCanSetPlanB) {
    Log::Info("the holes did not get plan B in this run");
    return nullptr;
  }
  if (SlotTimes > 2 || !IsMoneyInPlanRange()) return nullptr;

  BuryPointTypeBSlotMachince();
  // The second spin ignores the money; the first gives `emptyToMoney10` at 7999 cents and
  // `FixedPosToBoom` from 8000.
  if (SlotTimes == 2) return &dropBall20;
  return Player::Money.Get() < PlanBBombsFrom ? &emptyToMoney10 : &FixedPosToBoom;
}

// Slot spins look the money up directly. Other triggers take the first key in file order that is
// not below it: with keys 1000 and 5000, money of 1200 takes 5000. Without a match, both fall back
// to the last row of the slot table.
const std::vector<SlotMachine>& SlotMachineOdds::RowFor(SlotTriggerType trigger) const {
  const int money = Player::Money.Get();
  const SlotMachineTable::Entry* entry = nullptr;
  if (trigger == SlotTriggerType::slot) {
    entry = slot777Config.Find(money);
  } else if (const auto key = std::ranges::find_if(holeKeys, [money](int k) { return k >= money; });
             key != holeKeys.end()) {
    entry = hole777Config.Find(*key);
  }
  return (entry ? *entry : slot777Config.Entries().back()).row;
}

SlotMachine SlotMachineOdds::Draw(bool forceWin, bool fromAd, SlotTriggerType trigger) const {
  const std::vector<SlotMachine>& row = RowFor(trigger);
  // A copy, as a forced win strikes entries out and the table must keep them.
  std::vector<SlotMachine> candidates = row;
  if (forceWin) std::erase_if(candidates, [](const auto& entry) { return !entry.IsWin() || entry.probability <= 0; });
  const SlotMachine& drawn =
      Q_Mathf::GetRandNum(candidates, fromAd ? &SlotMachine::adProbability : &SlotMachine::probability);
  if (drawn.type != Type::CoinToLightCoin || Player::Coin.Get() <= CoinCap) return drawn;

  // Searched in `row`, since a forced win has removed the losing entries from `candidates`.
  const auto losing = std::ranges::find(row, Type::Null, &SlotMachine::type);
  return losing != row.end() ? *losing : SlotMachine{};
}

// Two alike are allowed: 4-4-7 is kept, 4-4-4 is drawn again.
ReelSymbols SlotMachineOdds::GetNullImgs() {
  ReelSymbols symbols{};
  do {
    for (int& symbol : symbols) symbol = Random::Int(0, SlotSymbolCount - 1);
  } while (symbols[0] == symbols[1] && symbols[1] == symbols[2]);
  return symbols;
}

}  // namespace drophop
