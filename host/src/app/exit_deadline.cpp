/*
 * Bounds the time between an exit request and the end of the process. The first request starts a
 * watcher thread, which waits on a condition variable for finish(); after the grace period it has
 * the exit steps run on another thread, and after the hard limit it calls the stored way of
 * ending. EndOnTime puts this clock in front of the running mode's control.
 */
#include "app/exit_deadline.h"

#include <unistd.h>

#include <cstdlib>
#include <string_view>

namespace vorna {
namespace {

void say(std::string_view text) {
  // Not stdio: a stuck thread may hold its lock.
  [[maybe_unused]] auto n = ::write(STDERR_FILENO, text.data(), text.size());
}

}  // namespace

ExitDeadline::ExitDeadline(std::function<void()> exit_steps, std::chrono::milliseconds grace,
                           std::chrono::milliseconds hard)
    : exit_steps_(std::move(exit_steps)), grace_(grace), hard_(hard) {}

ExitDeadline::~ExitDeadline() {
  finish();
  // The watcher is joined first because it is the one that assigns late_steps_.
  if (watcher_.joinable()) watcher_.join();
  if (late_steps_.joinable()) late_steps_.join();
}

void ExitDeadline::start(EndNow end_now) {
  std::lock_guard lock(mutex_);
  if (started_ || finished_) return;
  started_ = true;
  end_now_ = std::move(end_now);
  watcher_ = std::thread([this] { watch(); });
}

void ExitDeadline::run_exit_steps() {
  std::call_once(steps_once_, [this] {
    if (exit_steps_) exit_steps_();
  });
}

void ExitDeadline::finish() {
  std::lock_guard lock(mutex_);
  finished_ = true;
  wake_.notify_all();
}

void ExitDeadline::watch() {
  std::unique_lock lock(mutex_);
  if (wake_.wait_for(lock, grace_, [this] { return finished_; })) return;
  say("exit: a command is still running; the exit steps run without waiting for it\n");
  // A thread of its own leaves the watcher free to time the hard limit even if a step hangs. With
  // the defaults that limit falls about 3 + 3 = 6 seconds after the request.
  late_steps_ = std::thread([this] { run_exit_steps(); });
  if (wake_.wait_for(lock, hard_, [this] { return finished_; })) return;
  say("exit: the program ends without waiting for the commands still running\n");
  end_now_();
}

void EndOnTime::request_exit(int code) {
  // The clock starts before the request is passed on, so it also covers time spent inside the
  // inner control.
  deadline_.start([exit_now = exit_now_, code] { exit_now(code); });
  inner_.request_exit(code);
}

void EndOnTime::request_restart() {
  deadline_.start(restart_now_());
  inner_.request_restart();
}

void end_process_now(int code) { std::_Exit(code); }

}  // namespace vorna
