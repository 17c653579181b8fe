#pragma once
// The bridge as the window's IPC scheme and message channel carry it: from what the page sent to
// a bridge request, and from the bridge's reply to what the page reads.
#include <string>
#include <string_view>
#include <variant>

#include "bridge/message.h"
#include "platform/gtk/scheme_answer.h"

namespace vorna::platform::gtk {

struct IpcIncoming {
  std::string_view method;
  std::string_view path;  // as the scheme received it: "/<percent-encoded command>"
  const bridge::Headers& headers;
  std::string body;
  bool local = false;  // sent by one of the application's own pages
};

// The answer to give at once (a preflight, a refusal) or the command to run.
using IpcOutcome = std::variant<SchemeAnswer, bridge::Request>;

IpcOutcome ipc_request(IpcIncoming incoming, std::string_view key);
SchemeAnswer ipc_answer(const bridge::Reply& reply);

// The message channel carries {"cmd": <name>, "key": <invoke key>, "args": <object>} as text and
// answers {"ok": <bool>, "value": <result or error text>, "bytes": [...]} as text.
using ChannelOutcome = std::variant<std::string, bridge::Request>;

ChannelOutcome channel_request(std::string_view message, std::string_view key, bool local);
std::string channel_reply(const bridge::Reply& reply);

// Whether a request came from one of the application's pages: its Origin header when it has one,
// else the address of the page the web view shows.
bool sent_by_app(const bridge::Headers& headers, std::string_view view_uri);

// Compares in constant time, so the key cannot be guessed byte by byte.
bool same_key(std::string_view given, std::string_view key);

}  // namespace vorna::platform::gtk
