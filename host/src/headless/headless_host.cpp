#include "headless/headless_host.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>

#include "acl/scope.hpp"
#include "events/event_hub.h"
#include "pages/content_type.h"
#include "pages/serve.h"
#include "util/percent.h"

namespace vorna::headless {
namespace {
// Counts one request as in flight for as long as it is being answered.
struct InFlight {
  std::mutex& mutex;
  std::condition_variable& done;
  int& count;
  InFlight(std::mutex& m, std::condition_variable& d, int& c) : mutex(m), done(d), count(c) {
    std::lock_guard lock(mutex);
    ++count;
  }
  ~InFlight() {
    std::lock_guard lock(mutex);
    --count;
    done.notify_all();
  }
};

bool constant_time_equal(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  unsigned char diff = 0;
  for (std::size_t i = 0; i < a.size(); ++i) diff |= static_cast<unsigned char>(a[i] ^ b[i]);
  return diff == 0;
}

bridge::Headers plain(std::string_view origin) {
  return {{"Content-Type", "text/plain; charset=utf-8"},
          {"Access-Control-Allow-Origin", std::string(origin)}};
}

}  // namespace

HeadlessHost::HeadlessHost(HostEnv& env, bridge::Bridge& bridge, const pages::Table& pages,
                           std::string key)
    : env_(env),
      bridge_(bridge),
      pages_(pages),
      key_(std::move(key)),
      server_([this](const HttpRequest& r, ResponseWriter& w) { handle(r, w); }) {}

int HeadlessHost::run(std::uint16_t port) {
  port_ = server_.start(port);
  origin_ = "http://127.0.0.1:" + std::to_string(port_);
  std::printf("serving http://127.0.0.1:%u/ key=%s\n", static_cast<unsigned>(port_), key_.c_str());
  std::fflush(stdout);
  std::unique_lock lock(mutex_);
  done_.wait(lock, [this] { return exit_requested_; });
  // Let the answers in progress go out (the exit command's own among them) before the
  // connections are shut.
  done_.wait_for(lock, std::chrono::seconds(2), [this] { return in_flight_ == 0; });
  lock.unlock();
  server_.stop();
  return exit_code_;
}

void HeadlessHost::request_exit(int code) {
  std::lock_guard lock(mutex_);
  if (exit_requested_) return;
  exit_requested_ = true;
  exit_code_ = code;
  done_.notify_all();
}

void HeadlessHost::request_restart() {
  std::lock_guard lock(mutex_);
  if (exit_requested_) return;
  exit_requested_ = true;
  restart_ = true;
  done_.notify_all();
}

bool HeadlessHost::key_ok(const HttpRequest& request) const {
  auto it = request.headers.find("X-Invoke-Key");
  return it != request.headers.end() && constant_time_equal(it->second, key_);
}

void HeadlessHost::handle(const HttpRequest& request, ResponseWriter& writer) {
  std::string_view target = request.target;
  if (target == "/events") return serve_events(request, writer);
  InFlight counted(mutex_, done_, in_flight_);
  constexpr std::string_view kIpc = "/ipc/", kAsset = "/asset/";
  if (target.substr(0, kIpc.size()) == kIpc)
    return serve_bridge(request, target.substr(kIpc.size()), writer);
  if (target.substr(0, kAsset.size()) == kAsset)
    return serve_asset(request, target.substr(kAsset.size()), writer);
  if (target == "/events") return serve_events(request, writer);
  serve_page(request, writer);
}

void HeadlessHost::serve_page(const HttpRequest& request, ResponseWriter& writer) {
  bool head = request.method == "HEAD";
  if (request.method != "GET" && !head) {
    writer.send(405, plain(origin_), "method not allowed", request.keep_alive);
    return;
  }
  pages::Response page = pages::serve(pages_, request.target, env_.config.security_policy);
  bridge::Headers headers{{"Content-Type", page.content_type},
                          {"Access-Control-Allow-Origin", origin_},
                          {"Cache-Control", "no-cache"}};
  if (page.policy) headers.emplace("Content-Security-Policy", *page.policy);
  writer.send(page.status, headers, page.body, request.keep_alive, head);
}

void HeadlessHost::serve_bridge(const HttpRequest& request, std::string_view encoded,
                                ResponseWriter& writer) {
  if (!key_ok(request)) {
    writer.send(403, plain(origin_), "invalid invoke key", request.keep_alive);
    return;
  }
  if (request.method != "POST") {
    writer.send(405, plain(origin_), "bridge commands are sent with POST", request.keep_alive);
    return;
  }
  bridge::Request call;
  if (!util::percent_decode(encoded, call.command) || call.command.empty()) {
    writer.send(400, plain(origin_), "malformed command name", request.keep_alive);
    return;
  }
  auto type = request.headers.find("Content-Type");
  call.raw =
      type != request.headers.end() && type->second.rfind("application/octet-stream", 0) == 0;
  call.body = request.body;
  for (const char* name : {"path", "options"}) {
    auto it = request.headers.find(name);
    if (it != request.headers.end()) call.headers.emplace(name, it->second);
  }
  bridge::Reply reply = bridge_.invoke(call);
  bridge::Headers headers{
      {"X-Ipc-Status", reply.ok ? "ok" : "error"},
      {"Content-Type", reply.raw ? "application/octet-stream" : "application/json; charset=utf-8"},
      {"Access-Control-Allow-Origin", origin_},
      {"Cache-Control", "no-store"}};
  writer.send(200, headers, reply.body, request.keep_alive);
}

void HeadlessHost::serve_asset(const HttpRequest& request, std::string_view encoded,
                               ResponseWriter& writer) {
  if (request.method != "GET" && request.method != "HEAD") {
    writer.send(405, plain(origin_), "method not allowed", request.keep_alive);
    return;
  }
  auto query = encoded.find_first_of("?#");
  std::optional<std::string> decoded = util::percent_decode_text(encoded.substr(0, query));
  if (!decoded || decoded->empty()) {
    writer.send(400, plain(origin_), "malformed asset path", request.keep_alive);
    return;
  }
  std::filesystem::path path(*decoded);
  acl::ScopeDirs dirs{env_.paths.app_dir, env_.paths.local_dir, env_.paths.resource_dir};
  if (!path.is_absolute() || !acl::asset_allowed(path, dirs)) {
    writer.send(403, plain(origin_), "asset not allowed on the configured scope: " + *decoded,
                request.keep_alive);
    return;
  }
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) {
    writer.send(404, plain(origin_), "asset not found: " + *decoded, request.keep_alive);
    return;
  }
  std::ifstream in(path, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  bridge::Headers headers{{"Content-Type", std::string(pages::content_type(*decoded, bytes))},
                          {"Access-Control-Allow-Origin", origin_},
                          {"Cache-Control", "no-cache"}};
  writer.send(200, headers, bytes, request.keep_alive, request.method == "HEAD");
}

void HeadlessHost::serve_events(const HttpRequest& request, ResponseWriter& writer) {
  if (!key_ok(request)) {
    writer.send(403, plain(origin_), "invalid invoke key", request.keep_alive);
    return;
  }
  bridge::Headers headers{{"Content-Type", "application/x-ndjson"},
                          {"Access-Control-Allow-Origin", origin_}};
  if (!writer.start_stream(200, headers)) return;
  writer.write_chunk("\n");  // lets the page see the stream is open
  auto token =
      env_.events.subscribe([&writer](const std::string& line) { writer.write_chunk(line); });
  int idle_ms = 0;
  while (!server_.stopping() && writer.peer_open(500)) {
    idle_ms += 500;
    if (idle_ms >= 15000) {
      idle_ms = 0;
      if (!writer.write_chunk("\n")) break;
    }
  }
  env_.events.unsubscribe(token);
  writer.end_stream();
}

}  // namespace vorna::headless
