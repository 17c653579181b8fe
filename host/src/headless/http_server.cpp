#include "headless/http_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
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
    case 413:
      return "Payload Too Large";
    case 431:
      return "Request Header Fields Too Large";
    case 500:
      return "Internal Server Error";
    case 501:
      return "Not Implemented";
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

HttpServer::~HttpServer() { stop(); }

std::uint16_t HttpServer::start(std::uint16_t port) {
  listen_fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (listen_fd_ < 0) throw std::runtime_error(std::string("socket: ") + std::strerror(errno));
  int one = 1;
  ::setsockopt(listen_fd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_port = htons(port);
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (::bind(listen_fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
      ::listen(listen_fd_, 64) != 0) {
    std::string err = std::strerror(errno);
    ::close(listen_fd_);
    listen_fd_ = -1;
    throw std::runtime_error("cannot listen on 127.0.0.1:" + std::to_string(port) + ": " + err);
  }
  socklen_t len = sizeof addr;
  ::getsockname(listen_fd_, reinterpret_cast<sockaddr*>(&addr), &len);
  acceptor_ = std::thread([this] { accept_loop(); });
  return ntohs(addr.sin_port);
}

void HttpServer::stop() {
  if (stopping_.exchange(true)) return;
  if (listen_fd_ >= 0) ::shutdown(listen_fd_, SHUT_RDWR);
  if (acceptor_.joinable()) acceptor_.join();
  if (listen_fd_ >= 0) ::close(listen_fd_);
  listen_fd_ = -1;
  {
    std::lock_guard lock(conn_mutex_);
    for (int fd : open_fds_) ::shutdown(fd, SHUT_RDWR);
  }
  std::map<std::thread::id, std::thread> threads;
  {
    std::lock_guard lock(conn_mutex_);
    threads.swap(connections_);
    finished_.clear();
  }
  for (auto& [_, t] : threads) t.join();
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
    std::lock_guard lock(conn_mutex_);
    if (stopping_) {
      ::close(fd);
      break;
    }
    for (auto id : finished_) {
      auto it = connections_.find(id);
      if (it != connections_.end()) {
        it->second.join();
        connections_.erase(it);
      }
    }
    finished_.clear();
    open_fds_.insert(fd);
    std::thread t([this, fd] { serve_connection(fd); });
    auto id = t.get_id();
    connections_.emplace(id, std::move(t));
  }
}

void HttpServer::serve_connection(int fd) {
  std::string buffer;
  char chunk[64 * 1024];
  bool open = true;
  while (open && !stopping_) {
    HttpRequest request;
    ParseResult parsed = parse_request(buffer, request);
    if (parsed.status == ParseStatus::kIncomplete) {
      ssize_t n = ::recv(fd, chunk, sizeof chunk, 0);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      buffer.append(chunk, static_cast<std::size_t>(n));
      continue;
    }
    ResponseWriter writer(fd);
    if (parsed.status == ParseStatus::kError) {
      bridge::Headers h{{"Content-Type", "text/plain; charset=utf-8"}};
      writer.send(parsed.error_status, h, parsed.error, false);
      break;
    }
    buffer.erase(0, parsed.consumed);
    try {
      handler_(request, writer);
    } catch (const std::exception& e) {
      bridge::Headers h{{"Content-Type", "text/plain; charset=utf-8"}};
      writer.send(500, h, e.what(), false);
      break;
    }
    open = request.keep_alive && !writer.failed() && !writer.streamed();
  }
  std::lock_guard lock(conn_mutex_);
  open_fds_.erase(fd);
  ::close(fd);
  finished_.push_back(std::this_thread::get_id());
}

}  // namespace vorna::headless
