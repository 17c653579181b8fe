// The single-instance guard on Linux: an exclusive lock on "<name>-sim" and a Unix socket
// "<name>-siw" beside it, in the user's runtime folder. Both are the user's alone: the folder
// is private, the files are created owner-only, and only a peer of the same user is heard.
#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <thread>
#include <utility>

#include "platform/posix/handover_frame.h"
#include "platform/single_instance.h"

namespace fs = std::filesystem;

namespace vorna::platform {
namespace {

using posix::kFrameHeaderSize;

class Fd {
 public:
  Fd() = default;
  explicit Fd(int fd) : fd_(fd) {}
  Fd(Fd&& o) noexcept : fd_(std::exchange(o.fd_, -1)) {}
  Fd& operator=(Fd&& o) noexcept {
    if (this != &o) {
      reset();
      fd_ = std::exchange(o.fd_, -1);
    }
    return *this;
  }
  ~Fd() { reset(); }
  void reset() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }
  int get() const { return fd_; }
  explicit operator bool() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
};

std::string os_error(const char* what) { return std::string(what) + ": " + std::strerror(errno); }

// A folder only this user can write to and that is not a link.
bool private_folder(const fs::path& dir, bool owner_only) {
  struct stat st {};
  if (::lstat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid())
    return false;
  return (st.st_mode & (owner_only ? 077 : 022)) == 0;
}

// $XDG_RUNTIME_DIR when it is usable; otherwise a private folder of this user under /tmp.
std::optional<fs::path> runtime_folder(std::string_view name, std::string& note) {
  const char* xdg = std::getenv("XDG_RUNTIME_DIR");
  if (xdg && *xdg == '/' && private_folder(xdg, false)) return fs::path(xdg);
  fs::path dir = fs::path("/tmp") / (std::string(name) + "-" + std::to_string(::getuid()));
  if (::mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST) {
    note = os_error(("cannot create " + dir.string()).c_str());
    return std::nullopt;
  }
  // Someone else may have made it first: use it only when it is ours and private.
  if (!private_folder(dir, true)) {
    note = dir.string() + " is not a private folder of this user";
    return std::nullopt;
  }
  return dir;
}

bool same_user(int socket_fd) {
  ucred cred{};
  socklen_t len = sizeof cred;
  return ::getsockopt(socket_fd, SOL_SOCKET, SO_PEERCRED, &cred, &len) == 0 &&
         cred.uid == ::getuid();
}

std::optional<sockaddr_un> socket_address(const fs::path& path) {
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  const std::string& p = path.native();
  if (p.size() >= sizeof addr.sun_path) return std::nullopt;
  std::memcpy(addr.sun_path, p.c_str(), p.size() + 1);
  return addr;
}

void set_timeouts(int fd, int seconds) {
  timeval tv{seconds, 0};
  ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
  ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv);
}

bool write_all(int fd, std::string_view data) {
  while (!data.empty()) {
    ssize_t n = ::send(fd, data.data(), data.size(), MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    data.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

bool read_exact(int fd, char* out, std::size_t size) {
  while (size > 0) {
    ssize_t n = ::recv(fd, out, size, 0);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    out += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

class PosixGuard final : public InstanceGuard {
 public:
  PosixGuard(Fd lock, fs::path lock_path, Fd listener, fs::path socket_path,
             HandoverReceiver receiver)
      : lock_(std::move(lock)),
        lock_path_(std::move(lock_path)),
        listener_(std::move(listener)),
        socket_path_(std::move(socket_path)),
        wake_(::eventfd(0, EFD_CLOEXEC)),
        receiver_(std::move(receiver)) {
    if (listener_) thread_ = std::thread([this] { receive(); });
  }

  ~PosixGuard() override {
    if (thread_.joinable()) {
      std::uint64_t one = 1;
      (void)!::write(wake_.get(), &one, sizeof one);
      thread_.join();
    }
    if (listener_) {
      listener_.reset();
      ::unlink(socket_path_.c_str());
    }
    // Removed while still locked, so a launch that finds the file now finds it held.
    ::unlink(lock_path_.c_str());
    lock_.reset();
  }

 private:
  void receive() {
    for (;;) {
      pollfd fds[2] = {{listener_.get(), POLLIN, 0}, {wake_.get(), POLLIN, 0}};
      if (::poll(fds, 2, -1) < 0) {
        if (errno == EINTR) continue;
        std::fprintf(stderr, "single instance: %s\n", os_error("poll").c_str());
        return;
      }
      if (fds[1].revents) return;
      if (!(fds[0].revents & POLLIN)) continue;
      Fd peer(::accept4(listener_.get(), nullptr, nullptr, SOCK_CLOEXEC));
      if (!peer) continue;
      serve(peer.get());
    }
  }

  void serve(int peer) {
    if (!same_user(peer)) {
      std::fprintf(stderr, "single instance: a hand-over from another user was refused\n");
      return;
    }
    // A peer that stalls cannot hold up the receiver (or the exit) for long.
    set_timeouts(peer, 2);
    char head[kFrameHeaderSize];
    if (!read_exact(peer, head, sizeof head)) return;
    auto header = posix::decode_frame_header(std::string_view(head, sizeof head));
    if (!header) return;
    std::string data(header->length, '\0');
    if (!read_exact(peer, data.data(), data.size())) return;
    try {
      receiver_(header->kind, data);
    } catch (const std::exception& e) {
      std::fprintf(stderr, "single instance: handling a hand-over failed: %s\n", e.what());
    }
    write_all(peer, std::string_view(&posix::kHandledByte, 1));
  }

  Fd lock_;
  fs::path lock_path_;
  Fd listener_;
  fs::path socket_path_;
  Fd wake_;
  HandoverReceiver receiver_;
  std::thread thread_;
};

// Locks the file now at `path`: a lock taken on a file that an ending instance removed in the
// meantime would guard nothing, so the lock counts only while the path still names that file.
enum class Lock { taken, held, failed };

Lock lock_file(const fs::path& path, Fd& out, std::string& note) {
  for (int attempt = 0; attempt < 5; ++attempt) {
    Fd fd(::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600));
    if (!fd) {
      note = os_error(("cannot open " + path.string()).c_str());
      return Lock::failed;
    }
    if (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0) {
      if (errno == EWOULDBLOCK) return Lock::held;
      note = os_error("flock");
      return Lock::failed;
    }
    struct stat locked {
    }, named{};
    if (::fstat(fd.get(), &locked) == 0 && ::stat(path.c_str(), &named) == 0 &&
        locked.st_dev == named.st_dev && locked.st_ino == named.st_ino) {
      ::fchmod(fd.get(), 0600);
      out = std::move(fd);
      return Lock::taken;
    }
  }
  note = "the lock file keeps being replaced";
  return Lock::failed;
}

Fd listen_on(const fs::path& path, std::string& note) {
  auto addr = socket_address(path);
  if (!addr) {
    note = "the socket path is too long: " + path.string();
    return Fd();
  }
  // We hold the lock, so a socket file left here belongs to an instance that ended abruptly.
  ::unlink(path.c_str());
  Fd fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
  if (!fd) {
    note = os_error("socket");
    return Fd();
  }
  if (::bind(fd.get(), reinterpret_cast<const sockaddr*>(&*addr), sizeof *addr) != 0) {
    note = os_error(("cannot bind " + path.string()).c_str());
    return Fd();
  }
  ::chmod(path.c_str(), 0600);
  if (::listen(fd.get(), 8) != 0) {
    note = os_error("listen");
    ::unlink(path.c_str());
    return Fd();
  }
  return fd;
}

enum class Sent { handled, no_receiver, refused };

Sent hand_over(const fs::path& path, std::uint32_t kind, std::string_view data, std::string& note) {
  auto addr = socket_address(path);
  if (!addr) {
    note = "the socket path is too long: " + path.string();
    return Sent::no_receiver;
  }
  Fd fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
  if (!fd || ::connect(fd.get(), reinterpret_cast<const sockaddr*>(&*addr), sizeof *addr) != 0) {
    note = "another launch holds the guard but does not receive (" +
           std::string(std::strerror(errno)) + ")";
    return Sent::no_receiver;
  }
  if (!same_user(fd.get())) {
    note = "the guard's socket belongs to another user";
    return Sent::refused;
  }
  // Long enough for a busy window to handle it; a hung instance does not hang this launch.
  set_timeouts(fd.get(), 10);
  if (!write_all(fd.get(), posix::encode_frame(kind, data))) {
    note = os_error("sending the hand-over");
    return Sent::no_receiver;
  }
  char answer = 0;
  ssize_t n;
  do {
    n = ::recv(fd.get(), &answer, 1, 0);
  } while (n < 0 && errno == EINTR);
  if (n == 0) {
    // Closed without an answer: the receiver is going away.
    note = "the running instance ended while receiving the hand-over";
    return Sent::no_receiver;
  }
  // Answered, or still busy after the wait: either way it is alive and has the message.
  return Sent::handled;
}

}  // namespace

InstanceClaim claim_single_instance(std::string_view name, std::uint32_t kind,
                                    std::string_view data, HandoverReceiver receiver) {
  InstanceClaim claim;
  auto folder = runtime_folder(name, claim.note);
  if (!folder) return claim;
  const fs::path lock_path = *folder / (std::string(name) + "-sim");
  const fs::path socket_path = *folder / (std::string(name) + "-siw");

  Fd lock;
  switch (lock_file(lock_path, lock, claim.note)) {
    case Lock::failed:
      return claim;
    case Lock::held:
      if (hand_over(socket_path, kind, data, claim.note) == Sent::handled)
        claim.outcome = InstanceClaim::Outcome::handed_over;
      return claim;
    case Lock::taken:
      break;
  }
  std::string note;
  Fd listener = listen_on(socket_path, note);
  if (!listener)
    std::fprintf(stderr, "single instance: later launches cannot reach this one: %s\n",
                 note.c_str());
  claim.outcome = InstanceClaim::Outcome::first;
  claim.guard = std::make_unique<PosixGuard>(std::move(lock), lock_path, std::move(listener),
                                             socket_path, std::move(receiver));
  return claim;
}

}  // namespace vorna::platform
