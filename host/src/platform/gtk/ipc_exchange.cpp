/*
 * Translates between the page's messages and bridge requests and replies, for two carriers:
 * HTTP-like scheme requests and JSON text messages. Each incoming function checks the invoke key
 * and returns either a finished refusal or a bridge::Request, so the caller runs a command only
 * when the variant holds a request. The two reply functions turn the result back into the
 * carrier's form. Nothing is stored between calls.
 */
#include "platform/gtk/ipc_exchange.h"

#include <nlohmann/json.hpp>

#include "util/json_depth.h"
#include "util/percent.h"

namespace vorna::platform::gtk {
namespace {

using Json = nlohmann::json;

// Compact output. Invalid UTF-8 is replaced rather than reported, since the default handler would
// throw.
std::string dump(const Json& json) {
  return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

bridge::Headers cors_headers() {
  // Scripts can read X-Ipc-Status across origins only because it is exposed here.
  return {{"Access-Control-Allow-Origin", std::string(kAppOrigin)},
          {"Access-Control-Expose-Headers", "X-Ipc-Status"},
          {"Cache-Control", "no-store"}};
}

std::string channel_error(std::string_view message) {
  return dump(Json{{"ok", false}, {"value", std::string(message)}});
}

// A reply body is JSON text; anything else reaches the page as the text it is.
Json reply_value(const std::string& body) {
  if (body.empty()) return nullptr;
  // The depth is checked before parsing, so overly nested text is never parsed. The body `42`
  // becomes a number, while `hello` fails to parse and becomes a string.
  Json value = util::json_depth_within(body) ? Json::parse(body, nullptr, false)
                                             : Json(Json::value_t::discarded);
  return value.is_discarded() ? Json(body) : value;
}

}  // namespace

bool same_key(std::string_view given, std::string_view key) {
  // An empty key matches nothing; otherwise an empty header would pass when no key is set.
  if (given.size() != key.size() || key.empty()) return false;
  unsigned char diff = 0;
  for (std::size_t i = 0; i < key.size(); ++i)
    diff |= static_cast<unsigned char>(given[i] ^ key[i]);
  return diff == 0;
}

bool sent_by_app(const bridge::Headers& headers, std::string_view view_uri) {
  // An Origin header decides alone, even if the view shows an application page.
  if (auto origin = headers.find("Origin"); origin != headers.end())
    return origin->second == kAppOrigin;
  return is_app_page(view_uri);
}

IpcOutcome ipc_request(IpcIncoming incoming, std::string_view key) {
  // Comes before the key check because a preflight names the key header but does not carry its
  // value.
  if (incoming.method == "OPTIONS") {
    // The key header makes every bridge fetch preflight; only the application's origin passes.
    SchemeAnswer answer{204, "text/plain", cors_headers(), {}};
    answer.headers.emplace("Access-Control-Allow-Methods", "POST");
    answer.headers.emplace("Access-Control-Allow-Headers",
                           "Content-Type, X-Invoke-Key, path, options");
    answer.headers.emplace("Access-Control-Max-Age", "600");
    return answer;
  }
  auto given = incoming.headers.find("X-Invoke-Key");
  if (given == incoming.headers.end() || !same_key(given->second, key))
    return plain_answer(403, "invalid invoke key");
  if (incoming.method != "POST") return plain_answer(405, "bridge commands are sent with POST");

  std::string_view encoded = incoming.path;
  if (!encoded.empty() && encoded.front() == '/') encoded.remove_prefix(1);
  // Cut before decoding, so an encoded "%3F" stays in the name: "/a%3Fb?x=1" becomes "a?b".
  encoded = encoded.substr(0, encoded.find_first_of("?#"));
  auto command = util::percent_decode_text(encoded);
  if (!command || command->empty()) return plain_answer(400, "malformed command name");

  bridge::Request request;
  request.command = std::move(*command);
  auto type = incoming.headers.find("Content-Type");
  // A prefix match, so a type followed by parameters still counts as raw.
  request.raw =
      type != incoming.headers.end() && type->second.rfind("application/octet-stream", 0) == 0;
  request.body = std::move(incoming.body);
  // Only these two headers go on to the command; the key is not passed along.
  for (const char* name : {"path", "options"})
    if (auto it = incoming.headers.find(name); it != incoming.headers.end())
      request.headers.emplace(name, it->second);
  request.window = "main";
  request.local = incoming.local;
  return request;
}

SchemeAnswer ipc_answer(const bridge::Reply& reply) {
  // A failed command also answers 200; X-Ipc-Status tells the page which it was.
  SchemeAnswer answer{200,
                      reply.raw ? "application/octet-stream" : "application/json; charset=utf-8",
                      cors_headers(), reply.body};
  answer.headers.emplace("X-Ipc-Status", reply.ok ? "ok" : "error");
  return answer;
}

ChannelOutcome channel_request(std::string_view message, std::string_view key, bool local) {
  Json json = util::json_depth_within(message) ? Json::parse(message, nullptr, false)
                                               : Json(Json::value_t::discarded);
  if (!json.is_object() || !json.contains("cmd") || !json["cmd"].is_string() ||
      json["cmd"].get_ref<const std::string&>().empty())
    return channel_error("malformed bridge message");
  if (!json.contains("key") || !json["key"].is_string() ||
      !same_key(json["key"].get_ref<const std::string&>(), key))
    return channel_error("invalid invoke key");
  // Missing arguments become an empty object, but an explicit null is refused.
  Json args = json.contains("args") ? json["args"] : Json::object();
  if (!args.is_object()) return channel_error("bridge arguments must be an object");

  bridge::Request request;
  request.command = json["cmd"].get<std::string>();
  request.body = dump(args);
  request.window = "main";
  request.local = local;
  return request;
}

std::string channel_reply(const bridge::Reply& reply) {
  Json out{{"ok", reply.ok}};
  if (reply.raw) {
    out["value"] = nullptr;
    Json bytes = Json::array();
    // Unsigned, so byte 0xFF is sent as 255 and not -1; the body "AB" becomes [65,66].
    for (unsigned char b : reply.body) bytes.push_back(b);
    out["bytes"] = std::move(bytes);
  } else {
    out["value"] = reply_value(reply.body);
  }
  return dump(out);
}

}  // namespace vorna::platform::gtk
