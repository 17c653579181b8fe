#pragma once
// A small HTTP/1.1 server on 127.0.0.1 for the headless host: one thread per connection,
// keep-alive, Content-Length bodies, and chunked streaming for the event stream.
#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "headless/http_parser.h"

namespace vorna::headless {

class ResponseWriter {
 public:
  explicit ResponseWriter(int fd) : fd_(fd) {}
  // A whole response with a Content-Length.
  bool send(int status, const bridge::Headers& headers, std::string_view body, bool keep_alive,
            bool head_only = false);
  // A chunked response whose body follows in pieces; thread-safe after start.
  bool start_stream(int status, const bridge::Headers& headers);
  bool write_chunk(std::string_view data);
  void end_stream();
  // True while the peer keeps the connection open (polls without blocking for long).
  bool peer_open(int wait_ms) const;
  bool failed() const { return failed_; }
  bool streamed() const { return streamed_; }

 private:
  bool write_all(std::string_view data);
  int fd_;
  std::mutex write_mutex_;
  bool failed_ = false;
  bool streamed_ = false;
};

using Handler = std::function<void(const HttpRequest& request, ResponseWriter& writer)>;

class HttpServer {
 public:
  explicit HttpServer(Handler handler) : handler_(std::move(handler)) {}
  ~HttpServer();
  HttpServer(const HttpServer&) = delete;
  HttpServer& operator=(const HttpServer&) = delete;

  // Binds 127.0.0.1:port (0: a free port) and starts accepting; answers the bound port.
  // Throws std::runtime_error when the port cannot be bound.
  std::uint16_t start(std::uint16_t port);
  void stop();
  bool stopping() const { return stopping_; }

 private:
  void accept_loop();
  void serve_connection(int fd);

  Handler handler_;
  int listen_fd_ = -1;
  std::atomic<bool> stopping_ = false;
  std::thread acceptor_;
  std::mutex conn_mutex_;
  std::set<int> open_fds_;
  std::map<std::thread::id, std::thread> connections_;
  std::vector<std::thread::id> finished_;  // joined by the acceptor
};

std::string_view status_text(int status);

}  // namespace vorna::headless
