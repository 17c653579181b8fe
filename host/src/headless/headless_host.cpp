/*
 * Serves the pages, the bridge, the assets and the event stream through one HTTP server, and keeps
 * running until an exit or restart is requested. A request is judged on its head by admit, then
 * routed by its target in handle. Meanwhile run sleeps on a condition variable, which exit
 * requests and finished answers wake; the mutex guards the exit state and the count of answers in
 * progress. Port and origin are set during start-up and afterwards read without the lock.
 */
#include "headless/headless_host.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>

#include "events/event_hub.h"
#include "headless/admission.h"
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
  // Counting down in the destructor covers each return path of a handler and exceptions too. The
  // notification lets run test again whether the count has reached 0.
  ~InFlight() {
    std::lock_guard lock(mutex);
    --count;
    done.notify_all();
  }
};

bridge::Headers plain(std::string_view origin) {
  return {{"Content-Type", "text/plain; charset=utf-8"},
          {"Access-Control-Allow-Origin", std::string(origin)}};
}

constexpr std::string_view kIpc = "/ipc/", kAsset = "/asset/";

bool starts_with(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

}  // namespace

// Members are initialised in the order the class declares them, not in the order of this list, so
// key_ must stay declared before asset_token_, which is computed from it. The server's callbacks
// capture this, so the host has to stay at the same address while they can be called.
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
  // Stdout is usually block-buffered when it goes to a pipe, so without the flush a program
  // waiting for this line might not see it while the host runs.
  std::fflush(stdout);
  std::unique_lock lock(mutex_);
  // The predicate is tested before sleeping, so an exit requested before this point is not missed.
  done_.wait(lock, [this] { return exit_requested_; });
  // Let the answers in progress go out (the exit command's own among them) before the
  // connections are shut.
  done_.wait_for(lock, std::chrono::seconds(2), [this] { return in_flight_ == 0; });
  // An answer still in progress after the two seconds needs this mutex to count itself down, so it
  // must not be held while the server stops.
  lock.unlock();
  server_.stop();
  return exit_code_;
}

void HeadlessHost::request_exit(int code) {
  std::lock_guard lock(mutex_);
  // The first request wins: after request_exit(3), neither another exit code nor a restart changes
  // the outcome.
  if (exit_requested_) return;
  exit_requested_ = true;
  exit_code_ = code;
  done_.notify_all();
}

void HeadlessHost::request_restart() {
  std::lock_guard lock(mutex_);
  if (exit_requested_) return;
  exit_requested_ = true;
  // The exit code stays 0; the caller of run tells a restart from an exit through
  // restart_requested.
  restart_ = true;
  done_.notify_all();
}

bool HeadlessHost::key_ok(const HttpRequest& request) const {
  return key_matches(request.headers, key_);
}

Admission HeadlessHost::admit(const HttpRequest& head) const {
  Admission admission = admit_request(head, AdmissionRules{key_, asset_token_, port_, origin_});
  if (admission.status != 0 || !starts_with(head.target, kIpc)) return admission;
  // A command that cannot run is answered as the bridge answers it, with its body unread.
  bridge::Request call;
  if (!util::percent_decode(std::string_view(head.target).substr(kIpc.size()), call.command))
    return admission;
  if (std::optional<bridge::Reply> refused = bridge_.refusal(call)) {
    // The HTTP status is 200 although the command failed, as in serve_bridge: the page reads the
    // outcome from X-Ipc-Status. Being nonzero, the status also marks this admission as a finished
    // answer.
    return Admission{200,
                     std::move(refused->body),
                     {{"X-Ipc-Status", "error"},
                      {"Content-Type", "application/json; charset=utf-8"},
                      {"Access-Control-Allow-Origin", origin_},
                      {"Cache-Control", "no-store"}},
                     0};
  }
  return admission;
}

void HeadlessHost::handle(HttpRequest& request, ResponseWriter& writer) {
  std::string_view target = request.target;
  if (target == "/events") return serve_events(request, writer);
  // Lives until the chosen handler has returned, so the request stays counted while its answer is
  // handed to the writer.
  InFlight counted(mutex_, done_, in_flight_);
  if (starts_with(target, kIpc)) return serve_bridge(request, target.substr(kIpc.size()), writer);
  if (starts_with(target, kAsset))
    return serve_asset(request, target.substr(kAsset.size()), writer);
  serve_page(request, writer);
}

void HeadlessHost::serve_page(const HttpRequest& request, ResponseWriter& writer) {
  // A HEAD request takes the same path as a GET, so its status and headers match; only the last
  // argument of send differs.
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
  writer.send(page.status, headers, std::move(page.body), request.keep_alive, head);
}

void HeadlessHost::serve_bridge(HttpRequest& request, std::string_view encoded,
                                ResponseWriter& writer) {
  // Key, method and name are checked again in the order admission uses, so the bridge is not
  // reached without them even if handle is called some other way.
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
  // Only the start of the value is compared, so a type with parameters after it, as in
  // "application/octet-stream; x=1", still counts as raw.
  call.raw =
      type != request.headers.end() && type->second.rfind("application/octet-stream", 0) == 0;
  // The move leaves request.body unspecified, so nothing below may read it.
  call.body = std::move(request.body);  // a file's bytes are held once, not twice
  // Just these two headers are passed on to the command; the others, the invoke key among them,
  // stay here.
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
  writer.send(200, headers, std::move(reply.body), request.keep_alive);
}

void HeadlessHost::serve_asset(const HttpRequest& request, std::string_view rest,
                               ResponseWriter& writer) {
  bridge::Headers headers = services::fs_ops::asset_headers();
  // emplace leaves an existing entry alone, so a header already set by asset_headers wins over
  // those added here and below.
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
  writer.send(reply.status, headers, std::move(reply.body), request.keep_alive,
              request.method == "HEAD");
}

// Sets the stream up and returns. From then on its lines are written by whichever thread calls
// send or emit on the event hub.
void HeadlessHost::serve_events(const HttpRequest& request, ResponseWriter& writer) {
  if (!key_ok(request)) {
    writer.send(403, plain(origin_), "invalid invoke key", request.keep_alive);
    return;
  }
  bridge::Headers headers{{"Content-Type", "application/x-ndjson"},
                          {"Access-Control-Allow-Origin", origin_}};
  std::shared_ptr<ChunkStream> stream = writer.start_stream(200, headers);
  if (!stream) return;
  stream->write("\n");  // lets the page see the stream is open
  // The lambda holds its own share of the stream, which therefore outlives this method for as long
  // as the hub keeps the sink.
  auto token = env_.events.subscribe([stream](const std::string& line) { stream->write(line); });
  // The token is known only after subscribing, so this handler comes last. Unsubscribing drops the
  // hub's sink and with it that share of the stream.
  stream->on_end([this, token] { env_.events.unsubscribe(token); });
}

}  // namespace vorna::headless
