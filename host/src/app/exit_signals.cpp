/*
 * Turns termination signals into an ordinary callback by way of a pipe: the handler writes the
 * signal number, and a waiting thread reads it and calls back outside signal context.
 */
#include "app/exit_signals.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>

namespace vorna {
namespace {

// The write end of the pipe the handler signals through; only the handler reads it.
volatile sig_atomic_t g_signal_fd = -1;

// Restricted to async-signal-safe work; errno is restored because the interrupted code may be
// about to read it.
void on_exit_signal(int signo) {
  int fd = g_signal_fd;
  if (fd < 0) return;
  unsigned char b = static_cast<unsigned char>(signo);
  int saved = errno;
  [[maybe_unused]] auto n = ::write(fd, &b, 1);
  errno = saved;
}

}  // namespace

ExitSignals::ExitSignals(std::function<void()> on_signal) {
  // Without a pipe no handler is installed, and the signals keep their previous effect.
  if (::pipe2(fds_, O_CLOEXEC) != 0) return;
  g_signal_fd = fds_[1];
  struct sigaction sa {};
  sa.sa_handler = on_exit_signal;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = SA_RESTART;
  for (int s : {SIGTERM, SIGINT, SIGHUP}) ::sigaction(s, &sa, nullptr);
  waiter_ = std::thread([fd = fds_[0], cb = std::move(on_signal)] {
    unsigned char b;
    for (;;) {
      ssize_t n = ::read(fd, &b, 1);
      if (n < 0 && errno == EINTR) continue;
      // Signal numbers start at 1, which leaves 0 free as the stop byte.
      if (n <= 0 || b == 0) return;  // closed, or the stop byte
      cb();
    }
  });
}

ExitSignals::~ExitSignals() {
  if (fds_[1] >= 0) {
    struct sigaction sa {};
    sa.sa_handler = SIG_DFL;
    for (int s : {SIGTERM, SIGINT, SIGHUP}) ::sigaction(s, &sa, nullptr);
    g_signal_fd = -1;
    unsigned char stop = 0;
    // The stop byte queues behind signals already in the pipe, so those still reach the callback
    // before the thread ends.
    [[maybe_unused]] auto n = ::write(fds_[1], &stop, 1);
  }
  if (waiter_.joinable()) waiter_.join();
  for (int fd : fds_)
    if (fd >= 0) ::close(fd);
}

}  // namespace vorna
