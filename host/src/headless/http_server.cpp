#include "headless/http_server.h"

#include <arpa/inet.h>
#include <microhttpd.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <stdexcept>

namespace vorna::headless {
namespace {

using Clock = std::chrono::steady_clock;

// A stream's pieces that its peer has not taken beyond this: the peer is gone or stuck.
constexpr std::size_t kMaxQueuedStream = 8 * 1024 * 1024;
constexpr auto kStreamPoll = std::chrono::milliseconds(500);
constexpr int kStreamHeartbeatPolls = 30;  // a line feed every 15 s keeps a quiet stream open
// Headroom over the connection limit for newcomers while those let go are closing.
constexpr std::size_t kConnectionHeadroom = 64;

std::size_t connections_allowed(const ServerLimits& limits) {
  if (limits.max_connections > 0) return limits.max_connections;
  rlimit files{};
  if (::getrlimit(RLIMIT_NOFILE, &files) != 0 || files.rlim_cur == RLIM_INFINITY) return 1000;
  const auto soft = static_cast<std::size_t>(files.rlim_cur);
  if (soft <= limits.reserved_descriptors + kConnectionHeadroom + 16) return 16;
  return std::min<std::size_t>(1000, soft - limits.reserved_descriptors - kConnectionHeadroom);
}

bridge::Headers with_plain_type(bridge::Headers headers) {
  if (!headers.contains("Content-Type"))
    headers.emplace("Content-Type", "text/plain; charset=utf-8");
  return headers;
}

bool iequals(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

MHD_Result collect_header(void* cls, MHD_ValueKind, const char* key, const char* value) {
  auto& headers = *static_cast<bridge::Headers*>(cls);
  const std::string name = key ? key : "";
  const std::string text = value ? value : "";
  auto [it, inserted] = headers.emplace(name, text);
  if (!inserted) it->second += ", " + text;
  return MHD_YES;
}

// True while the peer keeps the connection open.
bool peer_open(int fd) {
  pollfd p{fd, POLLIN | POLLRDHUP, 0};
  if (::poll(&p, 1, 0) <= 0) return true;
  if (p.revents & (POLLRDHUP | POLLHUP | POLLERR | POLLNVAL)) return false;
  if (p.revents & POLLIN) {
    char c;
    return ::recv(fd, &c, 1, MSG_PEEK | MSG_DONTWAIT) > 0;  // 0: orderly shutdown by the peer
  }
  return true;
}

// After a refusal that left a body unread: the answer has gone out and nothing more is read,
// so what the client can still send stops at the socket buffers. It gets a few seconds to read
// the answer and go; closing earlier with its bytes unread would reset the connection and could
// throw the answer away before a busy client has read it.
void linger(int fd) {
  if (fd < 0) return;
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

}  // namespace

// What the server keeps of one open connection; guarded by the server's mutex.
struct HttpServer::Connection {
  enum class Phase { kWaiting, kReceiving, kBusy, kStreaming };
  int fd = -1;
  Phase phase = Phase::kWaiting;
  Clock::time_point since = Clock::now();
  bool let_go = false;      // shut by the server; closing
  bool over_limit = false;  // came when every connection was busy: told so and closed
  std::unique_ptr<Request> request;
};

struct HttpServer::Request {
  Connection* connection = nullptr;
  HttpRequest http;
  bool started = false;      // the head has been judged
  bool over_cap = false;     // the bodies on their way reached their cap during this one
  std::size_t max_body = 0;  // what the admission allows
  std::size_t counted = 0;   // this body's bytes in the server's in-flight total
  bool body_unread = false;  // answered on its head with a body announced
};

// The library's callbacks, forwarding to the server.
struct HttpServer::Callbacks {
  static void notify(void* cls, MHD_Connection* connection, void** context,
                     MHD_ConnectionNotificationCode code) {
    auto* server = static_cast<HttpServer*>(cls);
    if (code == MHD_CONNECTION_NOTIFY_STARTED)
      server->opened(connection, context);
    else
      server->closed(context);
  }
  static void* uri_log(void* cls, const char* uri, MHD_Connection* connection) {
    return static_cast<HttpServer*>(cls)->began(connection, uri);
  }
  static MHD_Result access(void* cls, MHD_Connection* connection, const char*, const char* method,
                           const char* version, const char* upload, std::size_t* upload_size,
                           void** context) {
    return static_cast<HttpServer*>(cls)->answer(connection, method, version, upload, upload_size,
                                                 context) != 0
               ? MHD_YES
               : MHD_NO;
  }
  static void completed(void* cls, MHD_Connection*, void** context, MHD_RequestTerminationCode) {
    static_cast<HttpServer*>(cls)->finished(context);
  }
};

bool ChunkStream::write(std::string_view data) {
  std::lock_guard lock(mutex_);
  if (ended_) return false;
  if (data.empty()) return true;
  if (queued_ + data.size() > kMaxQueuedStream) {
    ended_ = true;
    ready_.notify_all();
    return false;
  }
  pieces_.emplace_back(data);
  queued_ += data.size();
  ready_.notify_all();
  return true;
}

void ChunkStream::on_end(std::function<void()> done) {
  std::unique_lock lock(mutex_);
  if (finished_) {
    // Already over: nothing will call it later.
    lock.unlock();
    if (done) done();
    return;
  }
  done_ = std::move(done);
}

bool ResponseWriter::send(int status, const bridge::Headers& headers, std::string body,
                          bool keep_alive, bool /*head_only: the library leaves HEAD's body out*/) {
  if (sent_) return false;
  sent_ = true;
  return server_.queue(connection_, status, headers, std::move(body), keep_alive);
}

std::shared_ptr<ChunkStream> ResponseWriter::start_stream(int status,
                                                          const bridge::Headers& headers) {
  if (sent_) return nullptr;
  sent_ = true;
  return server_.queue_stream(connection_, status, headers);
}

HttpServer::HttpServer(Admit admit, Handler handler, ServerLimits limits)
    : admit_(std::move(admit)), handler_(std::move(handler)), limits_(limits) {}

HttpServer::~HttpServer() { stop(); }

std::uint16_t HttpServer::start(std::uint16_t port,
                                const std::function<void(std::uint16_t)>& bound) {
  max_connections_ = connections_allowed(limits_);
  // The socket is bound here, so that the port is known before the first connection is taken.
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

  const unsigned int flags =
      MHD_USE_THREAD_PER_CONNECTION | MHD_USE_INTERNAL_POLLING_THREAD | MHD_USE_POLL | MHD_USE_ITC;
  daemon_ = MHD_start_daemon(
      flags, 0, nullptr, nullptr, &Callbacks::access, this, MHD_OPTION_LISTEN_SOCKET, listen_fd_,
      MHD_OPTION_CONNECTION_LIMIT,
      static_cast<unsigned int>(max_connections_ + kConnectionHeadroom),
      MHD_OPTION_CONNECTION_TIMEOUT, static_cast<unsigned int>(limits_.send_stall.count()),
      // The head (64 KiB at most) and the library's own buffers; the read buffer takes the rest,
      // and a larger one takes a body in fewer rounds.
      MHD_OPTION_CONNECTION_MEMORY_LIMIT, static_cast<std::size_t>(256 * 1024),
      MHD_OPTION_NOTIFY_CONNECTION, &Callbacks::notify, this, MHD_OPTION_URI_LOG_CALLBACK,
      &Callbacks::uri_log, this, MHD_OPTION_NOTIFY_COMPLETED, &Callbacks::completed, this,
      MHD_OPTION_END);
  if (daemon_ == nullptr) {
    ::close(listen_fd_);
    listen_fd_ = -1;
    throw std::runtime_error("cannot serve on 127.0.0.1:" + std::to_string(bound_port));
  }
  watcher_ = std::thread([this] { watch(); });
  return bound_port;
}

void HttpServer::stop() {
  if (stopping_.exchange(true)) return;
  {
    std::lock_guard lock(mutex_);
    wake_.notify_all();
  }
  if (watcher_.joinable()) watcher_.join();
  if (daemon_ != nullptr) {
    // Quiesced first, so that the listening socket stays ours to close once the library is done
    // with it. The answers on their way go out (the exit command's own among them) before the
    // connections are shut; the stop then waits for every connection's thread.
    MHD_quiesce_daemon(daemon_);
    {
      std::unique_lock lock(mutex_);
      drained_.wait_for(lock, std::chrono::seconds(2), [this] {
        return std::none_of(open_.begin(), open_.end(), [](const auto& entry) {
          return entry.second->phase == Connection::Phase::kBusy;
        });
      });
    }
    MHD_stop_daemon(daemon_);
  }
  daemon_ = nullptr;
  if (listen_fd_ >= 0) ::close(listen_fd_);
  listen_fd_ = -1;
}

void HttpServer::opened(MHD_Connection* connection, void** context) {
  auto record = std::make_unique<Connection>();
  const MHD_ConnectionInfo* info =
      MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD);
  record->fd = info != nullptr ? info->connect_fd : -1;
  std::lock_guard lock(mutex_);
  std::size_t open = 0;
  for (const auto& [_, other] : open_)
    if (!other->let_go) ++open;
  if (open >= max_connections_ && !evict_oldest_waiting()) record->over_limit = true;
  *context = record.get();
  open_.emplace(record.get(), std::move(record));
}

void HttpServer::closed(void** context) {
  // Called before the library closes the descriptor, so the watcher never shuts a reused one.
  std::lock_guard lock(mutex_);
  auto* record = static_cast<Connection*>(*context);
  if (record != nullptr) {
    if (record->request) bodies_in_flight_ -= record->request->counted;
    open_.erase(record);
  }
  *context = nullptr;
}

bool HttpServer::evict_oldest_waiting() {
  Connection* oldest = nullptr;
  for (const auto& [_, record] : open_) {
    if (record->let_go || record->phase != Connection::Phase::kWaiting || record->fd < 0) continue;
    if (oldest == nullptr || record->since < oldest->since) oldest = record.get();
  }
  if (oldest == nullptr) return false;
  oldest->let_go = true;
  ::shutdown(oldest->fd, SHUT_RDWR);
  return true;
}

HttpServer::Request* HttpServer::began(MHD_Connection* connection, const char* uri) {
  const MHD_ConnectionInfo* info =
      MHD_get_connection_info(connection, MHD_CONNECTION_INFO_SOCKET_CONTEXT);
  auto* record = info != nullptr ? static_cast<Connection*>(info->socket_context) : nullptr;
  if (record == nullptr) return nullptr;
  std::lock_guard lock(mutex_);
  if (record->request) bodies_in_flight_ -= record->request->counted;
  record->request = std::make_unique<Request>();
  record->request->connection = record;
  record->request->http.target = uri != nullptr ? uri : "";
  record->phase = Connection::Phase::kReceiving;
  record->since = Clock::now();
  return record->request.get();
}

void HttpServer::finished(void** context) {
  auto* request = static_cast<Request*>(*context);
  *context = nullptr;
  if (request == nullptr) return;
  // Looked up rather than trusted: a connection that closed has taken its request with it.
  const auto find = [this, request] {
    return std::find_if(open_.begin(), open_.end(), [request](const auto& entry) {
      return entry.second->request.get() == request;
    });
  };
  int linger_fd = -1;
  {
    std::lock_guard lock(mutex_);
    auto it = find();
    if (it == open_.end()) return;
    const HttpRequest& http = request->http;
    const bool announced = http.content_length > 0 || http.headers.contains("Transfer-Encoding");
    if (request->body_unread && announced && !stopping_) linger_fd = it->second->fd;
  }
  if (linger_fd >= 0) linger(linger_fd);
  std::lock_guard lock(mutex_);
  auto it = find();
  if (it == open_.end()) return;
  Connection& record = *it->second;
  bodies_in_flight_ -= request->counted;
  record.phase = Connection::Phase::kWaiting;
  record.since = Clock::now();
  record.request.reset();
  drained_.notify_all();
}

bool HttpServer::refuse(MHD_Connection* connection, int status, std::string message,
                        bridge::Headers headers) {
  return queue(connection, status, with_plain_type(std::move(headers)), std::move(message), false);
}

int HttpServer::answer(MHD_Connection* connection, const char* method, const char* version,
                       const char* upload, std::size_t* upload_size, void** context) {
  auto* request = static_cast<Request*>(*context);
  if (request == nullptr) return queue(connection, 500, with_plain_type({}), "no request", false);
  HttpRequest& http = request->http;

  if (!request->started) {
    request->started = true;
    // Whatever is answered now leaves the announced body unread.
    request->body_unread = true;
    MHD_get_connection_values(connection, MHD_HEADER_KIND, &collect_header, &http.headers);
    http.method = method != nullptr ? method : "";
    http.version = version != nullptr ? version : "HTTP/1.1";
    http.keep_alive = http.version == "HTTP/1.1";
    if (auto it = http.headers.find("Connection"); it != http.headers.end()) {
      if (iequals(it->second, "close")) http.keep_alive = false;
      if (iequals(it->second, "keep-alive")) http.keep_alive = true;
    }
    if (auto it = http.headers.find("Content-Length"); it != http.headers.end()) {
      const std::string& value = it->second;
      std::from_chars(value.data(), value.data() + value.size(), http.content_length);
    }
    bool over_limit = false;
    {
      std::lock_guard lock(mutex_);
      over_limit = request->connection->over_limit;
    }
    if (over_limit) return refuse(connection, 503, "too many connections");
    if (http.headers.contains("Transfer-Encoding"))
      return refuse(connection, 501, "chunked request bodies are not supported");
    Admission admission;
    try {
      admission = admit_(http);
    } catch (const std::exception& e) {
      return refuse(connection, 500, e.what());
    }
    if (admission.status == 0 && http.content_length > admission.max_body) {
      admission.status = 413;
      admission.message = "request body too large";
    }
    if (admission.status != 0) {
      // Nothing of the body is read; the connection can go on only when there is none.
      const bool go_on = http.keep_alive && http.content_length == 0;
      return queue(connection, admission.status, with_plain_type(std::move(admission.headers)),
                   std::move(admission.message), go_on);
    }
    request->max_body = admission.max_body;
    request->body_unread = false;
    bool over_cap = false;
    {
      // Judged on what has arrived of the others: an announcement alone holds nothing back.
      std::lock_guard lock(mutex_);
      over_cap = bodies_in_flight_ + http.content_length > limits_.max_bodies_in_flight;
    }
    if (over_cap) {
      // Told at once, before any of the body is read.
      request->body_unread = true;
      return queue(connection, 503, with_plain_type({}), "too many request bodies at once", false);
    }
    return 1;
  }

  if (*upload_size != 0) {
    const std::size_t size = *upload_size;
    *upload_size = 0;
    {
      std::lock_guard lock(mutex_);
      if (!request->over_cap && (bodies_in_flight_ + size > limits_.max_bodies_in_flight ||
                                 http.body.size() + size > request->max_body)) {
        // The rest is let pass unkept, and the request is refused when it has arrived.
        request->over_cap = true;
        bodies_in_flight_ -= request->counted;
        request->counted = 0;
      }
      if (!request->over_cap) {
        bodies_in_flight_ += size;
        request->counted += size;
      }
    }
    if (request->over_cap)
      std::string().swap(http.body);
    else
      http.body.append(upload, size);
    return 1;
  }

  if (request->over_cap)
    return queue(connection, 503, with_plain_type({}), "too many request bodies at once", false);
  {
    std::lock_guard lock(mutex_);
    request->connection->phase = Connection::Phase::kBusy;
  }
  ResponseWriter writer(*this, connection);
  try {
    handler_(http, writer);
  } catch (const std::exception& e) {
    if (!writer.sent()) writer.send(500, with_plain_type({}), e.what(), false);
  }
  // The body has been used: it no longer counts among those on their way.
  {
    std::lock_guard lock(mutex_);
    bodies_in_flight_ -= request->counted;
    request->counted = 0;
  }
  std::string().swap(http.body);
  if (!writer.sent()) return queue(connection, 500, with_plain_type({}), "no answer", false);
  return 1;
}

bool HttpServer::queue(MHD_Connection* connection, int status, const bridge::Headers& headers,
                       std::string body, bool keep_alive) {
  // The library frees the body when the response has gone; it is not copied.
  auto owned = std::make_unique<std::string>(std::move(body));
  MHD_Response* response = MHD_create_response_from_buffer_with_free_callback_cls(
      owned->size(), owned->data(), [](void* cls) { delete static_cast<std::string*>(cls); },
      owned.get());
  if (response == nullptr) return false;
  owned.release();  // now held by the response
  for (const auto& [name, value] : headers)
    MHD_add_response_header(response, name.c_str(), value.c_str());
  if (!keep_alive) MHD_add_response_header(response, MHD_HTTP_HEADER_CONNECTION, "close");
  const MHD_Result queued =
      MHD_queue_response(connection, static_cast<unsigned int>(status), response);
  MHD_destroy_response(response);
  return queued == MHD_YES;
}

namespace {
struct StreamReader {
  std::shared_ptr<ChunkStream> stream;
  const std::atomic<bool>* stopping;
  int fd;
  int quiet_polls = 0;
};
}  // namespace

std::shared_ptr<ChunkStream> HttpServer::queue_stream(MHD_Connection* connection, int status,
                                                      const bridge::Headers& headers) {
  const MHD_ConnectionInfo* info =
      MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD);
  auto stream = std::make_shared<ChunkStream>();
  auto reader = std::make_unique<StreamReader>(
      StreamReader{stream, &stopping_, info != nullptr ? info->connect_fd : -1});

  // Runs on the connection's own thread: waits for the next piece, and meanwhile notices a
  // peer that went away and keeps a quiet stream alive.
  const auto read = [](void* cls, std::uint64_t, char* buffer, std::size_t max) -> ssize_t {
    auto& r = *static_cast<StreamReader*>(cls);
    ChunkStream& s = *r.stream;
    for (;;) {
      std::unique_lock lock(s.mutex_);
      s.ready_.wait_for(lock, kStreamPoll,
                        [&] { return !s.pieces_.empty() || s.ended_ || r.stopping->load(); });
      if (!s.pieces_.empty()) {
        std::string& front = s.pieces_.front();
        const std::size_t n = std::min(max, front.size());
        std::memcpy(buffer, front.data(), n);
        if (n == front.size())
          s.pieces_.pop_front();
        else
          front.erase(0, n);
        s.queued_ -= n;
        r.quiet_polls = 0;
        return static_cast<ssize_t>(n);
      }
      if (s.ended_ || r.stopping->load()) return MHD_CONTENT_READER_END_OF_STREAM;
      lock.unlock();
      if (r.fd >= 0 && !peer_open(r.fd)) return MHD_CONTENT_READER_END_WITH_ERROR;
      if (++r.quiet_polls >= kStreamHeartbeatPolls) {
        r.quiet_polls = 0;
        buffer[0] = '\n';
        return 1;
      }
    }
  };
  const auto free_reader = [](void* cls) {
    std::unique_ptr<StreamReader> r(static_cast<StreamReader*>(cls));
    std::function<void()> done;
    {
      std::lock_guard lock(r->stream->mutex_);
      r->stream->ended_ = true;
      r->stream->finished_ = true;
      r->stream->pieces_.clear();
      r->stream->queued_ = 0;
      done = std::move(r->stream->done_);
      r->stream->done_ = nullptr;
    }
    if (done) done();
  };

  MHD_Response* response = MHD_create_response_from_callback(MHD_SIZE_UNKNOWN, 16 * 1024, read,
                                                             reader.get(), free_reader);
  if (response == nullptr) return nullptr;
  reader.release();  // now held by the response, freed by `free_reader`
  for (const auto& [name, value] : headers)
    MHD_add_response_header(response, name.c_str(), value.c_str());
  MHD_add_response_header(response, MHD_HTTP_HEADER_CACHE_CONTROL, "no-store");
  MHD_add_response_header(response, MHD_HTTP_HEADER_CONNECTION, "close");
  const MHD_Result queued =
      MHD_queue_response(connection, static_cast<unsigned int>(status), response);
  MHD_destroy_response(response);
  if (queued != MHD_YES) return nullptr;
  // A stream is not an answer on its way: it ends when the server stops.
  const MHD_ConnectionInfo* context =
      MHD_get_connection_info(connection, MHD_CONNECTION_INFO_SOCKET_CONTEXT);
  if (context != nullptr && context->socket_context != nullptr) {
    std::lock_guard lock(mutex_);
    static_cast<Connection*>(context->socket_context)->phase = Connection::Phase::kStreaming;
  }
  return stream;
}

void HttpServer::watch() {
  std::unique_lock lock(mutex_);
  while (!stopping_) {
    wake_.wait_for(lock, std::chrono::milliseconds(250));
    const Clock::time_point now = Clock::now();
    for (const auto& [_, record] : open_) {
      if (record->let_go || record->fd < 0) continue;
      const bool waited_too_long = (record->phase == Connection::Phase::kWaiting &&
                                    now - record->since > limits_.idle_time) ||
                                   (record->phase == Connection::Phase::kReceiving &&
                                    now - record->since > limits_.request_time);
      if (!waited_too_long) continue;
      record->let_go = true;
      ::shutdown(record->fd, SHUT_RDWR);
    }
  }
}

}  // namespace vorna::headless
