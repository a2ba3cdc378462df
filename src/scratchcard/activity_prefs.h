#pragma once

#include <algorithm>
#include <array>
#include <optional>

#include "platform/storage/prefs.h"
#include "scratchcard/records.h"

// The kinds of entry in the activity's store that do more than read and write.
namespace drophop::ScratchCard {

// A stock that starts full, and neither reads nor is written outside 0 to `most`.
class UsesPref {
 public:
  constexpr UsesPref(std::string_view key, int most) : entry(key, most), most(most) {}

  int Get() const { return std::clamp(entry.Get(), 0, most); }
  void Set(int uses) const { entry.Set(std::clamp(uses, 0, most)); }
  void Add(int uses) const { Set(Get() + uses); }

 private:
  IntPref entry;
  int most;
};

// The player's coins or cents. Writing one raises its change event.
class BalancePref {
 public:
  constexpr explicit BalancePref(rewardType kind) : kind(kind) {}

  int Get() const;
  void Set(int value) const;
  // Stops at 0.
  void Add(int amount) const;

 private:
  rewardType kind;
};

class LimitPref {
 public:
  constexpr explicit LimitPref(std::string_view key) : entry(key) {}

  // Empty while the entry is absent or unreadable.
  std::optional<LimitConfig> Get() const;
  void Set(const LimitConfig& row) const;

 private:
  JsonPref entry;
};

using TaskList = std::array<TaskConfig, TaskCount>;

class TaskListPref {
 public:
  constexpr explicit TaskListPref(std::string_view key) : entry(key) {}

  // Zeroed records while the entry is absent or unreadable.
  TaskList Get() const;
  void Set(const TaskList& tasks) const;

 private:
  JsonPref entry;
};

}  // namespace drophop::ScratchCard
