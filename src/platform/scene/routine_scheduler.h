#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/routine.h"

namespace drophop {

class Component;

// One started routine, with the routines that it is awaiting stacked on top of it.
class RoutineTask : public Tracked {
 public:
  RoutineTask(Component& owner, Routine routine, std::string_view name);
  ~RoutineTask() override;

  void Push(Routine routine);
  void Park(int64_t ticks, bool (*test)(void*) = nullptr, void* condition = nullptr);
  void Stop() { isStopped = true; }
  void SetPaused(bool paused) { isPaused = paused; }
  bool IsOver() const;
  bool Is(const Component& owner, std::string_view name) const;

  // Runs up to the next wait.
  void Resume();
  void ResumeIfDue();

 private:
  Handle<Component> owner;
  uint32_t ownerEpoch;
  std::string name;
  std::vector<Routine> stack;
  int64_t wakeTick = 0;
  bool (*test)(void*) = nullptr;
  void* condition = nullptr;
  bool isParked = false;
  bool isPaused = false;
  bool isStopped = false;
};

// Resumes every routine from one loop, so that the stack never grows with the length of a chain of waits.
class RoutineScheduler {
 public:
  RoutineHandle Start(Component& owner, Routine routine, std::string_view name);
  void Stop(const Component& owner, std::string_view name);
  void Advance();
  // Frees the routines that are over. Only between phases: none may be running.
  void Sweep();
  void Clear();
  size_t Count() const { return tasks.size(); }

 private:
  std::vector<std::unique_ptr<RoutineTask>> tasks;
};

}  // namespace drophop
