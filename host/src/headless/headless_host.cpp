#include "headless/headless_host.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>

#include "events/event_hub.h"
#include "headless/asset_token.h"
#include "pages/site.h"
#include "services/fs/asset_file.h"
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

constexpr std::string_view kIpc = "/ipc/", kAsset = "/asset/";

// Bodies: an ordinary command's arguments are small; the two file-writing commands carry a
// whole file, held in memory once; SQL commands carry a whole batch of statements and their
// values (one value may be up to 64 MiB), and are only read once the key has been checked.
constexpr std::size_t kCommandBody = 1024 * 1024;
constexpr std::size_t kSqlBody = 160 * 1024 * 1024;
constexpr std::size_t kFileBody = 256 * 1024 * 1024;
constexpr std::size_t kOtherBody = 64 * 1024;

bool starts_with(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

bool iequals(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

Admission refuse(int status, std::string message, std::string_view origin) {
  return Admission{status, std::move(message), plain(origin), 0};
}

}  // namespace

HeadlessHost::HeadlessHost(HostEnv& env, bridge::Bridge& bridge, const pages::Site& pages,
                           std::string key)
    : env_(env),
      bridge_(bridge),
      pages_(pages),
      key_(std::move(key)),
      asset_token_(asset_token(key_)),
      server_([this](const HttpRequest& head) { return admit(head); },
              [this](HttpRequest& r, ResponseWriter& w) { handle(r, w); }) {}

int HeadlessHost::run(std::uint16_t port) {
  // Set before the first request can arrive: every request reads them.
  server_.start(port, [this](std::uint16_t bound) {
    port_ = bound;
    origin_ = "http://127.0.0.1:" + std::to_string(bound);
  });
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

bool HeadlessHost::host_ok(const HttpRequest& head) const {
  // Only the loopback names with this port: a page of any other site that a rebinding name
  // led here is sent away before anything runs.
  auto it = head.headers.find("Host");
  if (it == head.headers.end()) return false;
  const std::string port = ":" + std::to_string(port_);
  const std::string_view host = it->second;
  if (host.size() <= port.size() || host.substr(host.size() - port.size()) != port) return false;
  const std::string_view name = host.substr(0, host.size() - port.size());
  return name == "127.0.0.1" || iequals(name, "localhost");
}

Admission HeadlessHost::admit(const HttpRequest& head) const {
  if (!host_ok(head)) return refuse(403, "host not allowed", origin_);
  const std::string_view target = head.target;
  if (starts_with(target, kIpc)) {
    if (!key_ok(head)) return refuse(403, "invalid invoke key", origin_);
    if (head.method != "POST") return refuse(405, "bridge commands are sent with POST", origin_);
    std::string command;
    if (!util::percent_decode(target.substr(kIpc.size()), command) || command.empty())
      return refuse(400, "malformed command name", origin_);
    const bool writes_file =
        command == "plugin:fs|write_file" || command == "plugin:fs|write_text_file";
    const bool runs_sql = starts_with(command, "plugin:sql|");
    return Admission{0, {}, {}, writes_file ? kFileBody : runs_sql ? kSqlBody : kCommandBody};
  }
  if (target == "/events" && !key_ok(head)) return refuse(403, "invalid invoke key", origin_);
  if (starts_with(target, kAsset)) {
    const AssetTarget asset = split_asset_target(target.substr(kAsset.size()));
    if (!constant_time_equal(asset.token, asset_token_)) {
      Admission refused = refuse(403, "invalid asset token", origin_);
      for (auto& [name, value] : services::fs_ops::asset_headers()) refused.headers[name] = value;
      return refused;
    }
  }
  return Admission{0, {}, {}, kOtherBody};
}

void HeadlessHost::handle(HttpRequest& request, ResponseWriter& writer) {
  std::string_view target = request.target;
  if (target == "/events") return serve_events(request, writer);
  InFlight counted(mutex_, done_, in_flight_);
  if (starts_with(target, kIpc)) return serve_bridge(request, target.substr(kIpc.size()), writer);
  if (starts_with(target, kAsset))
    return serve_asset(request, target.substr(kAsset.size()), writer);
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

void HeadlessHost::serve_bridge(HttpRequest& request, std::string_view encoded,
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
  call.body = std::move(request.body);  // a file's bytes are held once, not twice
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

void HeadlessHost::serve_asset(const HttpRequest& request, std::string_view rest,
                               ResponseWriter& writer) {
  bridge::Headers headers = services::fs_ops::asset_headers();
  headers.emplace("Access-Control-Allow-Origin", origin_);
  if (request.method != "GET" && request.method != "HEAD") {
    headers.emplace("Content-Type", "text/plain; charset=utf-8");
    writer.send(405, headers, "method not allowed", request.keep_alive);
    return;
  }
  // The token was checked on admission.
  const AssetTarget target = split_asset_target(rest);
  const services::fs_ops::AssetDirs dirs{env_.paths.app_dir, env_.paths.resource_dir,
                                         env_.paths.local_dir};
  services::fs_ops::AssetReply reply = services::fs_ops::read_asset(target.encoded_path, dirs);
  headers.emplace("Content-Type", reply.content_type);
  writer.send(reply.status, headers, reply.body, request.keep_alive, request.method == "HEAD");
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
