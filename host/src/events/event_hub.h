#pragma once
// Messages from the host to the pages: channel messages (the updater's progress) and host
// events that pages listen to. Each transport subscribes a sink: the desktop web view, or one
// event stream per page in headless mode.
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>

#include <nlohmann/json.hpp>

namespace vorna::events {

// One line of the host-to-page stream: {"channel": <id>, "payload": <json>}.
using Sink = std::function<void(const std::string& line)>;

class EventHub {
 public:
  // Answers a token for unsubscribe.
  std::uint64_t subscribe(Sink sink);
  void unsubscribe(std::uint64_t token);

  // Sends a payload to the page-side channel with that id.
  void send(std::uint32_t channel, const nlohmann::json& payload);

  // Host events: listeners registered by pages through "plugin:event|listen".
  std::uint32_t listen(std::string event, std::uint32_t channel);
  void unlisten(std::string_view event, std::uint32_t event_id);
  // Delivers {event, id, payload} to every listener of the event.
  void emit(std::string_view event, const nlohmann::json& payload);

 private:
  struct Listener {
    std::string event;
    std::uint32_t channel;
  };
  std::mutex mutex_;
  std::uint64_t next_token_ = 1;
  std::uint32_t next_event_id_ = 1;
  std::map<std::uint64_t, Sink> sinks_;
  std::map<std::uint32_t, Listener> listeners_;
};

// Reads a channel argument in the form the pages send ("__CHANNEL__:<id>"), 0 when invalid.
std::uint32_t parse_channel(const nlohmann::json& value);

}  // namespace vorna::events
