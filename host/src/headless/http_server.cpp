#include "headless/http_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <stdexcept>

namespace vorna::headless {

std::string_view status_text(int status) {
  switch (status) {
    case 200:
      return "OK";
    case 204:
      return "No Content";
    case 400:
      return "Bad Request";
    case 403:
      return "Forbidden";
    case 404:
      return "Not Found";
    case 405:
      return "Method Not Allowed";
    case 408:
      return "Request Timeout";
    case 413:
      return "Payload Too Large";
    case 431:
      return "Request Header Fields Too Large";
    case 500:
      return "Internal Server Error";
    case 501:
      return "Not Implemented";
    case 503:
      return "Service Unavailable";
    case 505:
      return "HTTP Version Not Supported";
    default:
      return "Unknown";
  }
}

bool ResponseWriter::write_all(std::string_view data) {
  while (!data.empty()) {
    ssize_t n = ::send(fd_, data.data(), data.size(), MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      failed_ = true;
      return false;
    }
    data.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

namespace {
std::string head_text(int status, const bridge::Headers& headers) {
  std::string head =
      "HTTP/1.1 " + std::to_string(status) + " " + std::string(status_text(status)) + "\r\n";
  for (const auto& [k, v] : headers) head += k + ": " + v + "\r\n";
  return head;
}
}  // namespace

bool ResponseWriter::send(int status, const bridge::Headers& headers, std::string_view body,
                          bool keep_alive, bool head_only) {
  std::string head = head_text(status, headers);
  head += "Content-Length: " + std::to_string(body.size()) + "\r\n";
  head += keep_alive ? "Connection: keep-alive\r\n\r\n" : "Connection: close\r\n\r\n";
  std::lock_guard lock(write_mutex_);
  if (!write_all(head)) return false;
  return head_only || write_all(body);
}

bool ResponseWriter::start_stream(int status, const bridge::Headers& headers) {
  std::string head = head_text(status, headers);
  head += "Transfer-Encoding: chunked\r\nCache-Control: no-store\r\nConnection: close\r\n\r\n";
  std::lock_guard lock(write_mutex_);
  streamed_ = true;
  return write_all(head);
}

bool ResponseWriter::write_chunk(std::string_view data) {
  if (data.empty()) return !failed_;
  char size[32];
  int len = std::snprintf(size, sizeof size, "%zx\r\n", data.size());
  std::lock_guard lock(write_mutex_);
  if (failed_) return false;
  return write_all(std::string_view(size, static_cast<std::size_t>(len))) && write_all(data) &&
         write_all("\r\n");
}

void ResponseWriter::end_stream() {
  std::lock_guard lock(write_mutex_);
  if (!failed_) write_all("0\r\n\r\n");
}

bool ResponseWriter::peer_open(int wait_ms) const {
  pollfd p{fd_, POLLIN | POLLRDHUP, 0};
  int r = ::poll(&p, 1, wait_ms);
  if (r <= 0) return !failed_;
  if (p.revents & (POLLRDHUP | POLLHUP | POLLERR | POLLNVAL)) return false;
  if (p.revents & POLLIN) {
    char c;
    ssize_t n = ::recv(fd_, &c, 1, MSG_PEEK | MSG_DONTWAIT);
    return n > 0;  // 0: orderly shutdown by the peer
  }
  return !failed_;
}

namespace {

using Clock = std::chrono::steady_clock;

enum : int { kWaiting = 0, kBusy = 1, kEvicted = 2 };

std::int64_t ticks(Clock::time_point t) { return t.time_since_epoch().count(); }

// One receive that waits at most `wait`: the byte count, 0 at the end of the stream, -1 on an
// error, -2 when the time ran out.
ssize_t receive(int fd, char* buffer, std::size_t size, std::chrono::milliseconds wait) {
  const Clock::time_point deadline = Clock::now() + wait;
  for (;;) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) return -2;
    pollfd p{fd, POLLIN, 0};
    const int ready = ::poll(&p, 1, static_cast<int>(std::min<long long>(left, 60'000)));
    if (ready < 0 && errno == EINTR) continue;
    if (ready < 0) return -1;
    if (ready == 0) continue;
    const ssize_t n = ::recv(fd, buffer, size, 0);
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    return n;
  }
}

// After a refusal that left a body unread: the answer goes out first, and nothing more is
// read, so what the client can still send stops at the socket buffers. It gets a few seconds
// to read the answer and go; closing earlier with its bytes unread would reset the connection
// and could throw the answer away before a busy client has read it.
void close_gently(int fd) {
  ::shutdown(fd, SHUT_WR);
  const Clock::time_point until = Clock::now() + std::chrono::seconds(5);
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now());
    if (left.count() <= 0) return;
    pollfd p{fd, POLLRDHUP, 0};
    const int ready = ::poll(&p, 1, static_cast<int>(left.count()));
    if (ready < 0 && errno == EINTR) continue;
    if (ready != 0) return;  // the client went (or an error): nothing is left to wait for
  }
}

bridge::Headers with_plain_type(bridge::Headers headers) {
  if (!headers.contains("Content-Type"))
    headers.emplace("Content-Type", "text/plain; charset=utf-8");
  return headers;
}

std::size_t connections_allowed(const ServerLimits& limits) {
  if (limits.max_connections > 0) return limits.max_connections;
  rlimit files{};
  if (::getrlimit(RLIMIT_NOFILE, &files) != 0 || files.rlim_cur == RLIM_INFINITY) return 512;
  const auto soft = static_cast<std::size_t>(files.rlim_cur);
  if (soft <= limits.reserved_descriptors + 16) return 16;
  return std::min<std::size_t>(512, soft - limits.reserved_descriptors);
}

// The body that the head announced, read straight into the request (what the head's read
// already brought along is taken from `buffer`). False when the client stops sending it.
bool read_body(int fd, std::string& buffer, HttpRequest& request, std::chrono::milliseconds stall) {
  const std::size_t length = request.content_length;
  const std::size_t have = std::min(buffer.size(), length);
  request.body.assign(buffer, 0, have);
  buffer.erase(0, have);
  request.body.resize(length);
  std::size_t at = have;
  while (at < length) {
    const ssize_t n = receive(fd, request.body.data() + at, length - at, stall);
    if (n <= 0) return false;
    at += static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

HttpServer::~HttpServer() { stop(); }

std::uint16_t HttpServer::start(std::uint16_t port,
                                const std::function<void(std::uint16_t)>& bound) {
  max_connections_ = connections_allowed(limits_);
  listen_fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (listen_fd_ < 0) throw std::runtime_error(std::string("socket: ") + std::strerror(errno));
  int one = 1;
  ::setsockopt(listen_fd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_port = htons(port);
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (::bind(listen_fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
      ::listen(listen_fd_, 128) != 0) {
    std::string err = std::strerror(errno);
    ::close(listen_fd_);
    listen_fd_ = -1;
    throw std::runtime_error("cannot listen on 127.0.0.1:" + std::to_string(port) + ": " + err);
  }
  socklen_t len = sizeof addr;
  ::getsockname(listen_fd_, reinterpret_cast<sockaddr*>(&addr), &len);
  const std::uint16_t bound_port = ntohs(addr.sin_port);
  if (bound) bound(bound_port);
  acceptor_ = std::thread([this] { accept_loop(); });
  return bound_port;
}

void HttpServer::stop() {
  if (stopping_.exchange(true)) return;
  if (listen_fd_ >= 0) ::shutdown(listen_fd_, SHUT_RDWR);
  { std::lock_guard lock(conn_mutex_); }  // an acceptor waiting for room sees the stop
  closed_.notify_all();
  if (acceptor_.joinable()) acceptor_.join();
  if (listen_fd_ >= 0) ::close(listen_fd_);
  listen_fd_ = -1;
  {
    std::lock_guard lock(conn_mutex_);
    for (const auto& [fd, _] : open_) ::shutdown(fd, SHUT_RDWR);
  }
  closed_.notify_all();
  std::map<std::thread::id, std::thread> threads;
  {
    std::lock_guard lock(conn_mutex_);
    threads.swap(threads_);
    finished_.clear();
  }
  for (auto& [_, t] : threads) t.join();
}

void HttpServer::reap_finished() {
  for (auto id : finished_) {
    auto it = threads_.find(id);
    if (it != threads_.end()) {
      it->second.join();
      threads_.erase(it);
    }
  }
  finished_.clear();
}

bool HttpServer::make_room(std::unique_lock<std::mutex>& lock) {
  // Connections let go a moment ago hold their descriptors until their threads end; on a busy
  // machine that can take a while, so wait for them a little rather than refuse a newcomer.
  const auto until = Clock::now() + std::chrono::seconds(2);
  while (open_.size() >= max_connections_ + 32 && !stopping_) {
    if (closed_.wait_until(lock, until) == std::cv_status::timeout) break;
  }
  if (stopping_ || open_.size() >= max_connections_ + 32) return false;
  if (open_.size() < max_connections_) return true;
  std::shared_ptr<Connection> oldest;
  for (const auto& [fd, connection] : open_) {
    if (connection->state.load() != kWaiting) continue;
    if (!oldest || connection->since.load() < oldest->since.load()) oldest = connection;
  }
  if (!oldest) return false;
  int expected = kWaiting;
  if (!oldest->state.compare_exchange_strong(expected, kEvicted)) return false;
  ::shutdown(oldest->fd, SHUT_RDWR);
  return true;
}

void HttpServer::accept_loop() {
  while (!stopping_) {
    int fd = ::accept4(listen_fd_, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0) {
      if (errno == EINTR || errno == ECONNABORTED) continue;
      if (stopping_) break;
      if (errno == EMFILE || errno == ENFILE) {
        ::usleep(10000);
        continue;
      }
      break;
    }
    int one = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    std::unique_lock lock(conn_mutex_);
    if (stopping_) {
      ::close(fd);
      break;
    }
    reap_finished();
    if (open_.size() >= max_connections_ && !make_room(lock)) {
      // Every connection is busy answering: this one is told so at once.
      ResponseWriter(fd).send(503, with_plain_type({}), "too many connections", false);
      ::close(fd);
      continue;
    }
    auto connection = std::make_shared<Connection>();
    connection->fd = fd;
    connection->since = ticks(Clock::now());
    open_.emplace(fd, connection);
    std::thread t([this, connection] { serve_connection(connection); });
    auto id = t.get_id();
    threads_.emplace(id, std::move(t));
  }
}

void HttpServer::serve_connection(const std::shared_ptr<Connection>& connection) {
  const int fd = connection->fd;
  std::string buffer;
  std::vector<char> chunk(64 * 1024);
  bool open = true;
  while (open && !stopping_) {
    connection->since = ticks(Clock::now());
    int expected = kBusy;
    connection->state.compare_exchange_strong(expected, kWaiting);
    if (expected == kEvicted) break;

    // The head: an idle connection waits for its first byte, then the whole head has a limit.
    HttpRequest request;
    ParseResult parsed;
    std::optional<Clock::time_point> head_deadline;
    if (!buffer.empty()) head_deadline = Clock::now() + limits_.header_time;
    bool timed_out = false, ended = false;
    for (;;) {
      parsed = parse_head(buffer, request);
      if (parsed.status != ParseStatus::kIncomplete) break;
      const auto wait =
          head_deadline
              ? std::chrono::duration_cast<std::chrono::milliseconds>(*head_deadline - Clock::now())
              : limits_.idle_time;
      const ssize_t n = receive(fd, chunk.data(), chunk.size(), wait);
      if (n == -2) {
        timed_out = true;
        break;
      }
      if (n <= 0) {
        ended = true;
        break;
      }
      if (!head_deadline) head_deadline = Clock::now() + limits_.header_time;
      buffer.append(chunk.data(), static_cast<std::size_t>(n));
    }
    expected = kWaiting;
    if (ended || !connection->state.compare_exchange_strong(expected, kBusy)) break;

    ResponseWriter writer(fd);
    if (timed_out) {
      if (!buffer.empty())
        writer.send(408, with_plain_type({}), "the request's head took too long", false);
      break;
    }
    if (parsed.status == ParseStatus::kError) {
      writer.send(parsed.error_status, with_plain_type({}), parsed.error, false);
      close_gently(fd);
      break;
    }
    buffer.erase(0, parsed.consumed);

    Admission admission = admit_(request);
    if (admission.status == 0 && request.content_length > admission.max_body) {
      admission.status = 413;
      admission.message = "request body too large";
    }
    if (admission.status != 0) {
      // Nothing of the body is read; the connection can go on only when there is none.
      const bool go_on = request.keep_alive && request.content_length == 0;
      writer.send(admission.status, with_plain_type(std::move(admission.headers)),
                  admission.message, go_on);
      if (go_on) continue;
      close_gently(fd);
      break;
    }
    if (!read_body(fd, buffer, request, limits_.body_stall)) break;
    try {
      handler_(request, writer);
    } catch (const std::exception& e) {
      writer.send(500, with_plain_type({}), e.what(), false);
      break;
    }
    open = request.keep_alive && !writer.failed() && !writer.streamed();
  }
  std::lock_guard lock(conn_mutex_);
  open_.erase(fd);
  ::close(fd);
  finished_.push_back(std::this_thread::get_id());
  closed_.notify_all();
}

}  // namespace vorna::headless
