#pragma once
// Runs an action once a quiet spell of a fixed length has passed since the last poke: the
// store's automatic save, which waits for the changes to stop. One thread per timer, started
// by the first poke. The action must not stop its own timer.
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

namespace vorna::services::store {

class DebounceTimer {
 public:
  DebounceTimer(std::chrono::milliseconds delay, std::function<void()> action);
  ~DebounceTimer();  // a pending action is dropped
  DebounceTimer(const DebounceTimer&) = delete;
  DebounceTimer& operator=(const DebounceTimer&) = delete;

  // (Re)starts the countdown.
  void poke();
  // Ends the thread; a pending action is dropped and later pokes do nothing.
  void stop();

 private:
  void run();

  const std::chrono::milliseconds delay_;
  const std::function<void()> action_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::optional<std::chrono::steady_clock::time_point> due_;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace vorna::services::store
