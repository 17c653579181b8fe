/*
 * Keeps one due time that poke moves forward and run waits for. With a delay of 100 ms, pokes at 0
 * and 60 run the action once, at 160.
 */
#include "services/store/debounce_timer.h"

#include <pthread.h>

namespace vorna::services::store {

DebounceTimer::DebounceTimer(std::chrono::milliseconds delay, std::function<void()> action)
    : delay_(delay), action_(std::move(action)) {}

DebounceTimer::~DebounceTimer() { stop(); }

void DebounceTimer::poke() {
  std::lock_guard lock(mutex_);
  if (stopping_) return;
  due_ = std::chrono::steady_clock::now() + delay_;
  if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
  wake_.notify_all();
}

void DebounceTimer::stop() {
  std::thread ending;
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    due_.reset();
    // Taken out under the lock but joined without it, as run needs the lock to finish.
    ending = std::move(thread_);
    wake_.notify_all();
  }
  if (ending.joinable()) ending.join();
}

void DebounceTimer::run() {
  pthread_setname_np(pthread_self(), "store-autosave");
  std::unique_lock lock(mutex_);
  while (!stopping_) {
    if (!due_) {
      wake_.wait(lock);
      continue;
    }
    if (std::chrono::steady_clock::now() < *due_) {
      wake_.wait_until(lock, *due_);
      continue;  // a poke may have moved the time
    }
    // Cleared before the action, so a poke during it starts a new countdown.
    due_.reset();
    lock.unlock();
    action_();
    lock.lock();
  }
}

}  // namespace vorna::services::store
