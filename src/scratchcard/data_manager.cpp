/*
 * Loads the task list and settles at start-up whether the saved limit row still holds, and later
 * prices the tasks from the tables. Dropping the flag of a lapsed row makes the prize engine take
 * a new one for its next card.
 */
#include "scratchcard/data_manager.h"

#include "platform/core/log.h"

namespace drophop::ScratchCard {

// The limit row stays in force across launches until the player's cents have outgrown it.
void DataManager::Init() {
  todayTaskConfig = TodayTaskConfig.Get();
  const bool hasRow = MaxConfig.Get().has_value();
  // A row for 500 cents still holds at 500 and lapses at 501.
  const bool hasLapsed = hasRow && CurMoney.Get() > MaxConfigMoney.Get();
  IsMaxConfig.Set(hasRow && !hasLapsed);
  if (!hasLapsed) return;
  for (const IntPref* sum : {&PrizeCoin, &PrizeMoney, &PrizePoint}) sum->Set(0);
}

void DataManager::UpdateCurTaskConfig() {
  const auto& [key, todayTargetMoneyList] = tables.taskConfigDic.EntryFor(CurMoney.Get());
  Log::Error("当前任务奖金配置表【{}】", key);
  for (size_t i = 0; i < todayTargetMoneyList.size(); ++i) {
    TaskConfig& task = todayTaskConfig[i];
    task.taskId = static_cast<int>(i);
    task.taskRewardMoney = todayTargetMoneyList[i];
    // Past the day's last price the index stays on it, so further completions cost the same.
    const int price = std::min(task.todayTaskCompleteTimes, TaskTimesPerDay - 1);
    task.costPoint = tables.taskTimesConfigDic.at(task.taskRewardMoney)[static_cast<size_t>(price)];
  }
  SavaTodayTaskConfig();
}

void DataManager::ResetTaskTimes() {
  for (TaskConfig& task : todayTaskConfig) task.todayTaskCompleteTimes = 0;
}

}  // namespace drophop::ScratchCard
