/*
 * Runs coroutines as stacks of frames, one stack to a task. Awaiting another routine pushes it on
 * the stack, while awaiting time or a condition parks the task; `Resume` keeps running the top
 * frame until the task is parked or over. Stopping only marks a task, and `Sweep` frees the marked
 * ones later, because a frame must not be destroyed while it runs.
 */
#include "platform/scene/routine_scheduler.h"

#include "platform/core/error.h"
#include "platform/scene/component.h"

namespace drophop {

void Routine::await_suspend(Frame caller) { caller.promise().task->Push(std::move(*this)); }

void Seconds::await_suspend(Routine::Frame caller) const { caller.promise().task->Park(Time::TicksFor(seconds)); }

void ParkUntil(Routine::Frame caller, bool (*test)(void*), void* condition) {
  caller.promise().task->Park(1, test, condition);
}

bool RoutineHandle::IsRunning() const { return task && !task->IsOver(); }

void RoutineHandle::Stop() const {
  if (task) task->Stop();
}

void RoutineHandle::SetPaused(bool paused) const {
  if (task) task->SetPaused(paused);
}

RoutineTask::RoutineTask(Component& owner, Routine routine, std::string_view name)
    : owner(owner), ownerEpoch(owner.routineEpoch), name(name) {
  Push(std::move(routine));
}

RoutineTask::~RoutineTask() {
  // Innermost first: it may refer to the locals of the routines that await it.
  while (!stack.empty()) stack.pop_back();
}

void RoutineTask::Push(Routine routine) {
  routine.frame.promise().task = this;
  stack.push_back(std::move(routine));
}

void RoutineTask::Park(int64_t ticks, bool (*newTest)(void*), void* newCondition) {
  wakeTick = Time::Tick() + ticks;
  test = newTest;
  condition = newCondition;
  isParked = true;
}

// Besides an explicit stop, a task ends when its owner is gone or the owner's epoch differs from
// the one taken at the start. Changing the epoch thus ends the owner's earlier routines without a
// search.
bool RoutineTask::IsOver() const {
  const Component* living = owner.Get();
  return isStopped || !living || living->routineEpoch != ownerEpoch;
}

bool RoutineTask::Is(const Component& other, std::string_view otherName) const {
  return owner.Get() == &other && name == otherName;
}

void RoutineTask::Resume() {
  for (isParked = false; !isParked && !isStopped;) {
    // A copy of the handle, because resuming may push an awaited routine and so reallocate the
    // stack.
    const Routine::Frame frame = stack.back().frame;
    frame.resume();
    if (!frame.done()) {
      if (IsOver()) return;
      continue;
    }
    // Read before the pop, which destroys the frame and with it the promise that holds the error.
    const std::exception_ptr error = frame.promise().error;
    stack.pop_back();
    // After an error the awaiting routines are not resumed. Without one, the caller is now on top
    // and goes on in the same tick.
    if (error || stack.empty()) Stop();
    if (error) Guarded([&] { std::rethrow_exception(error); });
  }
}

void RoutineTask::ResumeIfDue() {
  if (Time::Tick() < wakeTick || isPaused || IsOver()) return;
  // A condition parked at tick 10 wakes at 11 and stays due from then on, so it is tested at 11,
  // 12 and so on.
  if (test) {
    bool holds = false;
    bool hasAnswered = false;
    Guarded([&] {
      holds = test(condition);
      hasAnswered = true;
    });
    if (!hasAnswered) Stop();
    if (!holds) return;
  }
  Resume();
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine, std::string_view name) {
  RoutineTask& task = *tasks.emplace_back(std::make_unique<RoutineTask>(owner, std::move(routine), name));
  task.Resume();
  return RoutineHandle(task);
}

void RoutineScheduler::Stop(const Component& owner, std::string_view name) {
  for (const auto& task : tasks) {
    if (task->Is(owner, name)) task->Stop();
  }
}

void RoutineScheduler::Advance() {
  // The count is taken first: a routine started during the loop has already run to its first wait.
  for (size_t i = 0, count = tasks.size(); i < count; ++i) tasks[i]->ResumeIfDue();
}

void RoutineScheduler::Sweep() {
  // A routine's locals may start other routines as they go, so the list is put in order before any is freed.
  std::vector<std::unique_ptr<RoutineTask>> over;
  for (auto& task : tasks) {
    if (task->IsOver()) over.push_back(std::move(task));
  }
  if (!over.empty()) std::erase(tasks, nullptr);
}

// Destroyed locals may start routines, which land in the emptied list, hence the loop.
void RoutineScheduler::Clear() {
  while (!tasks.empty()) std::exchange(tasks, {});
}

}  // namespace drophop
