#pragma once
// The headless host's HTTP/1.1 server on 127.0.0.1, built on libmicrohttpd: one thread per
// connection (a bridge command may block on SQL without holding up anyone else), keep-alive,
// and chunked streaming for the event stream.
//
// Every connection is bounded: a kept-alive or half-sent connection waiting for its request is
// let go after a while, a request (its head and its body together) must arrive within a time
// limit, and the number of connections is capped below the descriptor limit, the one that has
// waited longest making room for a newcomer. A request is admitted on its head alone, so a body
// is never read for a request that is going to be refused; a body is held as its bytes arrive,
// and the bodies on their way together have a cap.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

#include "bridge/message.h"

struct MHD_Daemon;
struct MHD_Connection;

namespace vorna::headless {

struct HttpRequest {
  std::string method;
  std::string target;  // as sent: path, query and all, still percent-encoded
  std::string version;
  bridge::Headers headers;
  std::string body;
  std::size_t content_length = 0;  // as announced; the body may not have arrived yet
  bool keep_alive = true;
};

// A chunked answer's body, written from any thread and sent by the connection's own.
class ChunkStream {
 public:
  // False once the stream has ended (the peer went, or the server stops).
  bool write(std::string_view data);
  // Called once when the stream ends, from the connection's thread.
  void on_end(std::function<void()> done);

 private:
  friend class HttpServer;
  std::mutex mutex_;
  std::condition_variable ready_;
  std::deque<std::string> pieces_;
  std::size_t queued_ = 0;
  bool ended_ = false;
  bool finished_ = false;  // the connection has let the stream go
  std::function<void()> done_;
};

class ResponseWriter {
 public:
  // A whole response with a Content-Length (HEAD: the head only).
  bool send(int status, const bridge::Headers& headers, std::string body, bool keep_alive,
            bool head_only = false);
  // A chunked response whose body follows through the stream; null when it could not start.
  std::shared_ptr<ChunkStream> start_stream(int status, const bridge::Headers& headers);
  bool sent() const { return sent_; }

 private:
  friend class HttpServer;
  ResponseWriter(class HttpServer& server, MHD_Connection* connection)
      : server_(server), connection_(connection) {}
  HttpServer& server_;
  MHD_Connection* connection_;
  bool sent_ = false;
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
  std::chrono::milliseconds idle_time{30'000};     // waiting for a request's head to be done
  std::chrono::milliseconds request_time{60'000};  // from the request line to its body's end
  std::chrono::seconds send_stall{120};            // an answer the peer stops taking
  // Connections open at once; 0: the descriptor limit less `reserved_descriptors`, at most 1000.
  std::size_t max_connections = 0;
  std::size_t reserved_descriptors = 128;  // for databases, files and the program itself
  // The bytes of all request bodies on their way at once.
  std::size_t max_bodies_in_flight = 320 * 1024 * 1024;
};

class HttpServer {
 public:
  HttpServer(Admit admit, Handler handler, ServerLimits limits = {});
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
  friend class ResponseWriter;
  struct Connection;
  struct Request;
  struct Callbacks;

  void opened(MHD_Connection* connection, void** context);
  void closed(void** context);
  Request* began(MHD_Connection* connection, const char* uri);
  // The library's access handler: 0 ends the connection.
  int answer(MHD_Connection* connection, const char* method, const char* version,
             const char* upload, std::size_t* upload_size, void** context);
  void finished(void** context);
  bool refuse(MHD_Connection* connection, int status, std::string message,
              bridge::Headers headers = {});
  void watch();
  // With `mutex_` held: lets the connection that has waited longest go; false when none waits.
  bool evict_oldest_waiting();
  bool queue(MHD_Connection* connection, int status, const bridge::Headers& headers,
             std::string body, bool keep_alive);
  std::shared_ptr<ChunkStream> queue_stream(MHD_Connection* connection, int status,
                                            const bridge::Headers& headers);

  Admit admit_;
  Handler handler_;
  ServerLimits limits_;
  std::size_t max_connections_ = 0;
  int listen_fd_ = -1;
  MHD_Daemon* daemon_ = nullptr;
  std::atomic<bool> stopping_ = false;
  std::mutex mutex_;
  std::condition_variable wake_;     // the watcher's
  std::condition_variable drained_;  // a connection's answer has gone
  std::map<Connection*, std::unique_ptr<Connection>> open_;
  std::size_t bodies_in_flight_ = 0;  // with `mutex_` held
  std::thread watcher_;
};

}  // namespace vorna::headless
