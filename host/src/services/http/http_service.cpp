/*
 * Carries out the pages' HTTP commands on transfers kept in two tables and named by number.
 * `fetch` checks the URL and the proxy against the command's permission and lists an unsent
 * transfer; `fetch_send` drives it to its response head and lists the same transfer under a new
 * number for the body; `fetch_read_body` then hands that body out in pieces. One mutex guards the
 * tables, the counter, the jar pointer and the shutdown flag. It is not held while a transfer is
 * sent, read or cancelled, so a cancel gets through while another command waits on the network.
 */
#include "services/http/http_service.h"

#include "acl/permission.hpp"
#include "acl/scope.hpp"
#include "app/host_env.h"
#include "services/http/cookie_jar.h"
#include "services/http/curl_easy.h"
#include "services/http/fetch_options.h"
#include "services/http/transfer.h"

namespace vorna::services {

using bridge::Args;
using bridge::CommandError;
using bridge::Json;
using bridge::Reply;

namespace {

constexpr std::size_t kBodyPiece = 64 * 1024;
constexpr char kCookieFile[] = ".cookies";

// In scope both as the page wrote it and as libcurl will request it, so the two parsers
// cannot disagree about where the request goes.
bool url_allowed(const acl::Permission* permission, const std::string& url) {
  // A command without a permission has no scope, so nothing is allowed.
  if (!permission || !acl::url_in_scope(*permission, url)) return false;
  auto normal = curl::normalize_url(url);
  return normal && acl::url_in_scope(*permission, *normal);
}

// The range is checked before the cast: 4294967297 would otherwise become 1 and name a different
// transfer.
std::uint32_t rid_of(const Args& args) {
  std::int64_t rid = args.integer("rid");
  if (rid <= 0 || rid > UINT32_MAX) args.fail("rid", "is not a resource id");
  return static_cast<std::uint32_t>(rid);
}

// An array of pairs keeps the order and repeated names such as `set-cookie`, which an object would
// merge.
Json header_pairs(const http::HeaderList& headers) {
  Json pairs = Json::array();
  for (const auto& [name, value] : headers) pairs.push_back(Json::array({name, value}));
  return pairs;
}

}  // namespace

HttpService::HttpService(HostEnv& env) : env_(env) {}

HttpService::~HttpService() { shutdown(); }

Reply HttpService::call(std::string_view command, const bridge::Call& call) {
  if (command == "fetch") return fetch(call);
  if (command == "fetch_send") return fetch_send(call);
  if (command == "fetch_read_body") return fetch_read_body(call.args);
  if (command == "fetch_cancel") return fetch_cancel(call.args);
  if (command == "fetch_cancel_body") return fetch_cancel_body(call.args);
  return Reply::error("Command plugin:http|" + std::string(command) + " not found");
}

void HttpService::shutdown() {
  std::map<std::uint32_t, TransferPtr> requests, bodies;
  {
    // The flag is set under the same lock that empties the tables, so `add` cannot list a transfer
    // that would miss its cancel. A second call, as from the destructor, finds both tables empty.
    std::lock_guard lock(mutex_);
    shut_down_ = true;
    requests.swap(requests_);
    bodies.swap(bodies_);
  }
  // Commands still driving a transfer end with "Request cancelled" instead of holding up exit.
  for (auto& [_, t] : requests) t->cancel();
  for (auto& [_, t] : bodies) t->cancel();
}

std::shared_ptr<http::CookieJar> HttpService::jar() {
  std::lock_guard lock(mutex_);
  if (!jar_) jar_ = std::make_shared<http::CookieJar>(env_.paths.local_dir / kCookieFile);
  return jar_;
}

// One counter serves both tables, so a request and its body get different numbers. After shutdown
// a transfer is refused here, even one whose head has just arrived.
std::uint32_t HttpService::add(std::map<std::uint32_t, TransferPtr>& table, TransferPtr transfer) {
  std::lock_guard lock(mutex_);
  if (shut_down_) throw CommandError("the HTTP client has shut down");
  std::uint32_t rid = next_rid_++;
  table.emplace(rid, std::move(transfer));
  return rid;
}

HttpService::TransferPtr HttpService::find(const std::map<std::uint32_t, TransferPtr>& table,
                                           std::uint32_t rid, const char* what) const {
  std::lock_guard lock(mutex_);
  auto it = table.find(rid);
  if (it == table.end())
    throw CommandError(std::string("no ") + what + " with rid " + std::to_string(rid));
  // The caller gets its own share of the transfer, which stays alive if another command erases the
  // entry meanwhile.
  return it->second;
}

Reply HttpService::fetch(const bridge::Call& call) {
  http::FetchOptions options = http::parse_fetch_options(call.args.object("clientConfig"));
  if (!url_allowed(call.permission, options.url))
    throw CommandError("url not allowed on the configured scope: " + options.url);
  // `url_allowed` has just seen this conversion succeed, so there is a value to take.
  options.url = *curl::normalize_url(options.url);
  // A proxy is where the request really goes: it must lie in the same scope as the URL. It is
  // handed to libcurl in the form that was checked.
  if (options.proxy) {
    auto proxy = curl::normalize_url(options.proxy->url);
    if (!proxy || !call.permission || !acl::url_in_scope(*call.permission, *proxy))
      throw CommandError("proxy not allowed on the configured scope: " + options.proxy->url);
    options.proxy->url = std::move(*proxy);
  }
  auto transfer = std::make_shared<http::Transfer>(std::move(options), jar(),
                                                   std::string(env_.config.updater.extra_ca_file));
  return Reply::json_text(Json(add(requests_, std::move(transfer))).dump());
}

Reply HttpService::fetch_send(const bridge::Call& call) {
  const std::uint32_t rid = rid_of(call.args);
  TransferPtr transfer = find(requests_, rid, "HTTP request");
  // The request stays listed while it is sent, so fetch_cancel can still reach it.
  struct Unlist {
    HttpService& service;
    std::uint32_t rid;
    // Runs on return and on a throw alike, so the number finds nothing once a send has ended.
    ~Unlist() {
      std::lock_guard lock(service.mutex_);
      service.requests_.erase(rid);
    }
  } unlist{*this, rid};
  const acl::Permission* permission = call.permission;
  http::ResponseHead head =
      transfer->send([permission](const std::string& url) { return url_allowed(permission, url); });
  // Listed as a body before `unlist` removes the request, so a shutdown in between still finds the
  // transfer in a table.
  const std::uint32_t body_rid = add(bodies_, transfer);
  Json answer = {{"status", head.status},
                 {"statusText", head.status_text},
                 {"url", head.url},
                 {"headers", header_pairs(head.headers)},
                 {"rid", body_rid}};
  // Header values may hold bytes that are not UTF-8; they are replaced, because a plain dump would
  // throw on them.
  return Reply::json_text(answer.dump(-1, ' ', false, Json::error_handler_t::replace));
}

Reply HttpService::fetch_read_body(const Args& args) {
  const std::uint32_t rid = rid_of(args);
  TransferPtr transfer = find(bodies_, rid, "HTTP response body");
  std::optional<std::string> piece;
  try {
    piece = transfer->read(kBodyPiece);
  } catch (...) {
    std::lock_guard lock(mutex_);
    bodies_.erase(rid);
    throw;
  }
  if (!piece) {
    std::lock_guard lock(mutex_);
    bodies_.erase(rid);
    return Reply::bytes(std::string(1, '\x01'));
  }
  // The last byte tells the page whether to go on: a body "abc" arrives as those three bytes plus
  // a 0, and the next reply is a single 1 for the end.
  piece->push_back('\x00');
  return Reply::bytes(std::move(*piece));
}

Reply HttpService::fetch_cancel(const Args& args) {
  find(requests_, rid_of(args), "HTTP request")->cancel();
  return Reply::null();
}

Reply HttpService::fetch_cancel_body(const Args& args) {
  const std::uint32_t rid = rid_of(args);
  TransferPtr transfer = find(bodies_, rid, "HTTP response body");
  {
    // Erased first, so later reads no longer find the number; a read already waiting for data
    // holds its own share and is ended by the cancel.
    std::lock_guard lock(mutex_);
    bodies_.erase(rid);
  }
  transfer->cancel();
  return Reply::null();
}

}  // namespace vorna::services
