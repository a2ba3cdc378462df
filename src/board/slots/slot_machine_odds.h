#pragma once

#include "board/slots/slot_outcome.h"

namespace drophop {

// Decides what each spin pays: the first of an install by script, a few of each run by the plan for the player's
// type, and the rest by a draw from the table of the trigger.
class SlotMachineOdds {
 public:
  SlotMachineOdds(const Table& slotTable, const Table& holeTable);

  // Counts one spin and gives its outcome.
  SlotMachine Decide(bool forceWin, bool fromAd, SlotTriggerType trigger);

  // Random symbols that are not all alike.
  static ReelSymbols GetNullImgs();

 private:
  // Each gives null when it has no outcome for this spin.
  const SlotMachine* SetA_BPlan();
  const SlotMachine* PlanA();
  const SlotMachine* PlanB() const;

  const std::vector<SlotMachine>& RowFor(SlotTriggerType trigger) const;
  SlotMachine Draw(bool forceWin, bool fromAd, SlotTriggerType trigger) const;

  SlotMachineTable slot777Config, hole777Config;
  // The holes' table is searched in the order of its file.
  std::vector<int> holeKeys;
  // The spins of this run, and those of them since its first video; the current one included.
  int SlotTimes = 0, SeeAdSlotTimes = 0;
  // A run costs at most one of the day's uses of plan A.
  bool isReducePlanATimes = false;
};

}  // namespace drophop
