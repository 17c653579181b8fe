#pragma once
// The host's asynchronous runtime: bridge commands run here, off the main thread. Workers are
// added while every worker is busy, so a command that waits (a database lock, a dialog)
// never holds up the others.
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace vorna::runtime {

class AsyncRuntime {
 public:
  explicit AsyncRuntime(std::size_t max_workers = 512);
  ~AsyncRuntime();
  AsyncRuntime(const AsyncRuntime&) = delete;
  AsyncRuntime& operator=(const AsyncRuntime&) = delete;

  void spawn(std::function<void()> job);
  // Lets the queued and running jobs finish and joins every worker; later spawns are dropped.
  void shutdown();

 private:
  void work();

  std::size_t max_workers_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::function<void()>> jobs_;
  std::vector<std::thread> workers_;
  std::size_t idle_ = 0;
  bool stopping_ = false;
};

}  // namespace vorna::runtime
