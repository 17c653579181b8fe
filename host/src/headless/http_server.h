#pragma once
// A small HTTP/1.1 server on 127.0.0.1 for the headless host: one thread per connection,
// keep-alive, Content-Length bodies, and chunked streaming for the event stream.
//
// Every connection is bounded: the head must arrive within a time limit, an idle keep-alive
// connection is closed after a while, a body must keep coming, and the number of connections
// is capped below the descriptor limit. A request is admitted on its head alone, so a body is
// never read for a request that is going to be refused.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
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

// What the server makes of a request's head before any of its body is read.
struct Admission {
  int status = 0;            // 0: admitted; otherwise the refusal's status
  std::string message;       // the refusal's text
  bridge::Headers headers;   // the refusal's headers
  std::size_t max_body = 0;  // the largest body an admitted request may carry (else 413)
};

using Admit = std::function<Admission(const HttpRequest& head)>;
// The handler may take the request's body (it is not used afterwards).
using Handler = std::function<void(HttpRequest& request, ResponseWriter& writer)>;

struct ServerLimits {
  std::chrono::milliseconds header_time{10'000};  // from the first byte to the end of the head
  std::chrono::milliseconds idle_time{30'000};    // a kept-alive connection with no request
  std::chrono::milliseconds body_stall{30'000};   // a body that stops coming
  // Connections open at once; 0: the descriptor limit less `reserved_descriptors`, at most 512.
  std::size_t max_connections = 0;
  std::size_t reserved_descriptors = 128;  // for databases, files and the program itself
};

class HttpServer {
 public:
  HttpServer(Admit admit, Handler handler, ServerLimits limits = {})
      : admit_(std::move(admit)), handler_(std::move(handler)), limits_(limits) {}
  ~HttpServer();
  HttpServer(const HttpServer&) = delete;
  HttpServer& operator=(const HttpServer&) = delete;

  // Binds 127.0.0.1:port (0: a free port), tells `bound` the port before the first connection
  // is taken, and starts accepting; answers the bound port.
  // Throws std::runtime_error when the port cannot be bound.
  std::uint16_t start(std::uint16_t port,
                      const std::function<void(std::uint16_t)>& bound = nullptr);
  void stop();
  bool stopping() const { return stopping_; }

 private:
  struct Connection {
    int fd = -1;
    // Waiting (between requests or reading a head: may be let go), busy, or let go.
    std::atomic<int> state{0};
    std::atomic<std::int64_t> since{0};  // when it last began to wait
  };

  void accept_loop();
  void serve_connection(const std::shared_ptr<Connection>& connection);
  // With the connection mutex held: makes room for one more connection by letting the one that
  // has waited longest go; false when every connection is busy.
  bool make_room(std::unique_lock<std::mutex>& lock);
  void reap_finished();

  Admit admit_;
  Handler handler_;
  ServerLimits limits_;
  std::size_t max_connections_ = 0;
  int listen_fd_ = -1;
  std::atomic<bool> stopping_ = false;
  std::thread acceptor_;
  std::mutex conn_mutex_;
  std::map<int, std::shared_ptr<Connection>> open_;
  std::condition_variable closed_;  // a connection has let its descriptor go
  std::map<std::thread::id, std::thread> threads_;
  std::vector<std::thread::id> finished_;  // joined by the acceptor
};

std::string_view status_text(int status);

}  // namespace vorna::headless
