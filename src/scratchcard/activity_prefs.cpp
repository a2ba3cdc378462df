/*
 * Translates the activity's stored values to and from their records. Limits and task lists are
 * kept as JSON under their own keys, while balances are passed on to PlayerDataManager, with an
 * event after each write.
 */
#include "scratchcard/activity_prefs.h"

#include <nlohmann/json.hpp>

#include "foundation/events/q_event_manager.h"
#include "foundation/helpers/numbers.h"
#include "platform/text/json_text.h"
#include "player/player_data_manager.h"

namespace drophop::ScratchCard {
namespace {

// at() throws on a missing field, so a partial record counts as unreadable instead of being filled
// with zeros.
LimitConfig ReadLimit(const Json& json) {
  return {JsonInt(json.at("money")), JsonInt(json.at("coin")), JsonInt(json.at("point"))};
}

TaskList ReadTasks(const Json& json) {
  TaskList tasks;
  // The length comes from the array. A shorter stored list throws and is lost as a whole; entries
  // beyond the array are ignored.
  for (size_t i = 0; i < tasks.size(); ++i) {
    const Json& task = json.at(i);
    // A stored count outside the day's range is pulled back into it, so readers can rely on 0 to
    // TaskTimesPerDay.
    tasks[i] = {JsonInt(task.at("taskId")), JsonInt(task.at("taskRewardMoney")), JsonInt(task.at("costPoint")),
                std::clamp(JsonInt(task.at("todayTaskCompleteTimes")), 0, TaskTimesPerDay)};
  }
  return tasks;
}

}  // namespace

// A kind other than coin is treated as money, here and in Set.
int BalancePref::Get() const {
  return kind == rewardType::coin ? PlayerDataManager::Coin.Get() : PlayerDataManager::Money.Get();
}

void BalancePref::Set(int value) const {
  const bool isCoin = kind == rewardType::coin;
  isCoin ? PlayerDataManager::Coin.Set(value) : PlayerDataManager::Money.Set(value);
  // Sent after the write, so a listener that reads the balance finds the new value. It is sent
  // even if the value did not change.
  Q_EventManager::Instance().DispatchEvent(isCoin ? Q_EventID::ChangeCoin : Q_EventID::ChangeMoney);
}

// Taking 80 from 50 leaves 0, and a sum too large for an int stops at the limit instead of
// wrapping to a negative balance.
void BalancePref::Add(int amount) const { Set(std::max(0, SaturatingAdd(Get(), amount))); }

std::optional<LimitConfig> LimitPref::Get() const { return entry.Get<LimitConfig>(ReadLimit); }

void LimitPref::Set(const LimitConfig& row) const {
  entry.Set({{"money", row.money}, {"coin", row.coin}, {"point", row.point}});
}

TaskList TaskListPref::Get() const { return entry.Get<TaskList>(ReadTasks).value_or(TaskList{}); }

void TaskListPref::Set(const TaskList& tasks) const {
  Json list = Json::array();
  // The keys must stay the same as those in ReadTasks.
  for (const TaskConfig& task : tasks) {
    list.push_back({{"taskId", task.taskId},
                    {"taskRewardMoney", task.taskRewardMoney},
                    {"costPoint", task.costPoint},
                    {"todayTaskCompleteTimes", task.todayTaskCompleteTimes}});
  }
  entry.Set(list);
}

}  // namespace drophop::ScratchCard
