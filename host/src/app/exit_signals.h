#pragma once
// SIGTERM, SIGINT and SIGHUP become the orderly exit, so the services' exit steps still run
// (settings saved, databases closed, locks released) when the program is told to stop.
#include <functional>
#include <thread>

namespace vorna {

class ExitSignals {
 public:
  // Calls `on_signal` on a thread of its own when one of the signals arrives.
  explicit ExitSignals(std::function<void()> on_signal);
  ~ExitSignals();
  ExitSignals(const ExitSignals&) = delete;
  ExitSignals& operator=(const ExitSignals&) = delete;

 private:
  int fds_[2] = {-1, -1};
  std::thread waiter_;
};

}  // namespace vorna
