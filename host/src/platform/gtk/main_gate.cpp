/*
 * Records the thread that makes the gate, refuses waits on it, and releases the waiting calls on
 * close.
 */
#include "platform/gtk/main_gate.h"

#include <stdexcept>
#include <vector>

namespace vorna::platform::gtk {

MainGate::MainGate() : main_thread_(std::this_thread::get_id()) {}

void MainGate::check_not_main() const {
  if (std::this_thread::get_id() == main_thread_)
    throw std::logic_error("the main thread cannot wait for its own work");
}

void MainGate::close() {
  std::vector<std::function<void()>> cancels;
  {
    std::lock_guard lock(mutex_);
    closed_ = true;
    for (auto& [id, cancel] : cancels_) cancels.push_back(cancel);
  }
  // Copies run outside the lock, because a woken call erases its own entry meanwhile.
  for (auto& cancel : cancels) cancel();
}

}  // namespace vorna::platform::gtk
