#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace drophop {

// Threads that wait for work between frames, and share it out a piece at a time with the thread that hands it over.
class WorkCrew {
 public:
  // The calling thread and `helpers` more.
  explicit WorkCrew(int helpers);
  ~WorkCrew();
  WorkCrew(const WorkCrew&) = delete;
  WorkCrew& operator=(const WorkCrew&) = delete;

  // As many as suit this machine: one a core, up to a few, less the calling thread.
  static int HelpersHere();
  // Every thread of the crew, the calling one first.
  int Size() const { return static_cast<int>(threads.size()) + 1; }

  // Calls `work(piece, thread)` once for every piece below `pieces`, on the threads of the crew, numbered from 0 for
  // the calling one, and returns once all are done.
  void Run(size_t pieces, const std::function<void(size_t piece, int thread)>& work);

 private:
  void Help(int thread);
  void Share(int thread);

  std::mutex mutex;
  std::condition_variable wake, done;
  const std::function<void(size_t, int)>* job = nullptr;
  size_t pieces = 0;
  std::atomic<size_t> next{0};
  uint64_t round = 0;
  int busy = 0;
  bool isEnding = false;
  std::vector<std::thread> threads;
};

}  // namespace drophop
