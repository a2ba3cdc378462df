/*
 * Shares numbered pieces of a job between the calling thread and helper threads that otherwise
 * sleep. Run publishes a job under the mutex and raises the round number, which wakes the helpers;
 * all threads then claim pieces from one atomic counter until none is left. The fields describe a
 * single job, so a second Run must not begin before the first returns.
 */
#include "platform/render/work_crew.h"

#include <sched.h>

#include <algorithm>

namespace drophop {
namespace {

// Past this many, the threads wait on one another's memory more than they gain.
constexpr int MostThreads = 8;

}  // namespace

WorkCrew::WorkCrew(int helpers) {
  for (int thread = 1; thread <= helpers; ++thread) threads.emplace_back([this, thread] { Help(thread); });
}

WorkCrew::~WorkCrew() {
  {
    const std::lock_guard lock(mutex);
    isEnding = true;
  }
  wake.notify_all();
  for (std::thread& thread : threads) thread.join();
}

int WorkCrew::HelpersHere() {
  // The cores that this process may run on, which may be fewer than the machine has.
  cpu_set_t cores;
  const int count = sched_getaffinity(0, sizeof cores, &cores) == 0
                        ? CPU_COUNT(&cores)
                        : static_cast<int>(std::thread::hardware_concurrency());
  // One is taken off for the calling thread: 4 cores give 3 helpers, 16 give 7, and an unknown
  // count of 0 gives none.
  return std::clamp(count, 1, MostThreads) - 1;
}

void WorkCrew::Run(size_t count, const std::function<void(size_t, int)>& work) {
  if (count == 0) return;
  if (threads.empty() || count == 1) {
    for (size_t piece = 0; piece < count; ++piece) work(piece, 0);
    return;
  }
  {
    const std::lock_guard lock(mutex);
    job = &work;
    pieces = count;
    next = 0;
    // Every helper is waited for, even one that finds no piece left, since a straggler in Share
    // would otherwise read the fields of the next job.
    busy = static_cast<int>(threads.size());
    ++round;
  }
  wake.notify_all();
  Share(0);
  std::unique_lock lock(mutex);
  done.wait(lock, [this] { return busy == 0; });
  job = nullptr;
}

void WorkCrew::Help(int thread) {
  uint64_t seen = 0;
  for (;;) {
    {
      std::unique_lock lock(mutex);
      wake.wait(lock, [&] { return isEnding || round != seen; });
      if (isEnding) return;
      seen = round;
    }
    Share(thread);
    const std::lock_guard lock(mutex);
    if (--busy == 0) done.notify_one();
  }
}

void WorkCrew::Share(int thread) {
  for (size_t piece = next++; piece < pieces; piece = next++) (*job)(piece, thread);
}

}  // namespace drophop
