#pragma once
// Lets a runtime thread wait for work that the main thread finishes later (a dialog answers
// when the user closes it) without ever waiting past the end of the event loop: once the gate
// is closed, every waiting call and every later one answers its fallback at once.
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/gtk/main_thread.h"

namespace vorna::platform::gtk {

class MainGate {
 public:
  // Made on the main thread.
  MainGate();

  // The completion that the main-thread work calls once with its result; later calls are
  // ignored. May be called from any thread.
  template <typename T>
  using Done = std::function<void(T)>;

  // Runs `start` on the main thread with a completion and waits for it. Must not be called on
  // the main thread (it would wait for itself): throws std::logic_error there.
  template <typename T>
  T call(std::function<void(Done<T>)> start, T fallback);

  // Answers every waiting call with its fallback, and every later call at once.
  void close();

 private:
  template <typename T>
  struct Slot {
    std::mutex mutex;
    std::condition_variable ready;
    std::optional<T> value;
    void set(T v) {
      {
        std::lock_guard lock(mutex);
        if (value) return;
        value.emplace(std::move(v));
      }
      ready.notify_all();
    }
    bool done() {
      std::lock_guard lock(mutex);
      return value.has_value();
    }
    T wait() {
      std::unique_lock lock(mutex);
      ready.wait(lock, [this] { return value.has_value(); });
      return std::move(*value);
    }
  };

  void check_not_main() const;

  const std::thread::id main_thread_;
  std::mutex mutex_;
  bool closed_ = false;
  std::uint64_t next_ = 0;
  std::map<std::uint64_t, std::function<void()>> cancels_;
};

template <typename T>
T MainGate::call(std::function<void(Done<T>)> start, T fallback) {
  check_not_main();
  auto slot = std::make_shared<Slot<T>>();
  std::uint64_t id;
  {
    std::lock_guard lock(mutex_);
    if (closed_) return fallback;
    id = next_++;
    cancels_.emplace(id, [slot, fallback] { slot->set(fallback); });
  }
  post_to_main([slot, start = std::move(start)] {
    if (slot->done()) return;  // the gate closed before the main thread got here
    start([slot](T value) { slot->set(std::move(value)); });
  });
  T value = slot->wait();
  std::lock_guard lock(mutex_);
  cancels_.erase(id);
  return value;
}

}  // namespace vorna::platform::gtk
