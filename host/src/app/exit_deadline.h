#pragma once
// Once the program is told to end, it ends within a few seconds, whatever a command is doing.
// A command can be stuck where nothing interrupts it (a peer that never answers); the running
// mode would then wait for it for ever, and with it the exit steps and the end of the process.
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

#include "app/host_env.h"

namespace vorna {

class ExitDeadline {
 public:
  // Ends the process at once (an exit with its code, or the restart); never returns.
  using EndNow = std::function<void()>;

  // `exit_steps` are the services' exit steps (settings saved, databases closed, locks
  // released). Past `grace` after the request they run on the deadline's own thread unless the
  // program got to them; `hard` later the process ends.
  explicit ExitDeadline(std::function<void()> exit_steps,
                        std::chrono::milliseconds grace = std::chrono::seconds(3),
                        std::chrono::milliseconds hard = std::chrono::seconds(3));
  ~ExitDeadline();
  ExitDeadline(const ExitDeadline&) = delete;
  ExitDeadline& operator=(const ExitDeadline&) = delete;

  // Starts the clock; later calls keep the first one's clock and way of ending.
  void start(EndNow end_now);
  // The exit steps, once, by whichever thread comes first; another caller waits until they are
  // done.
  void run_exit_steps();
  // The program reached its end in time: the clock stops.
  void finish();

 private:
  void watch();

  std::function<void()> exit_steps_;
  std::once_flag steps_once_;
  std::chrono::milliseconds grace_, hard_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool started_ = false;
  bool finished_ = false;
  EndNow end_now_;
  std::thread watcher_;
  std::thread late_steps_;
};

// The running mode's control, with the deadline started by every exit or restart request.
class EndOnTime final : public AppControl {
 public:
  // `restart_now` is asked at the request for the way to restart, with what it needs taken
  // along.
  EndOnTime(AppControl& inner, ExitDeadline& deadline, std::function<void(int)> exit_now,
            std::function<ExitDeadline::EndNow()> restart_now)
      : inner_(inner),
        deadline_(deadline),
        exit_now_(std::move(exit_now)),
        restart_now_(std::move(restart_now)) {}

  void request_exit(int code) override;
  void request_restart() override;

 private:
  AppControl& inner_;
  ExitDeadline& deadline_;
  std::function<void(int)> exit_now_;
  std::function<ExitDeadline::EndNow()> restart_now_;
};

// Ends the process with `code` without running anything more of the program.
[[noreturn]] void end_process_now(int code);

}  // namespace vorna
