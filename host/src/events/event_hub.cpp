/*
 * Fans host messages out to the subscribed sinks as lines of JSON. Emitting an event looks up its
 * listeners and turns each match into a channel message, so both kinds leave through the same send
 * path, and a sink gets every line whatever its channel. One mutex guards both maps and both
 * counters; it is released before a sink is called and before emit calls send, which takes it
 * again.
 */
#include "events/event_hub.h"

#include <charconv>
#include <vector>

namespace vorna::events {

std::uint64_t EventHub::subscribe(Sink sink) {
  std::lock_guard lock(mutex_);
  auto token = next_token_++;
  sinks_.emplace(token, std::move(sink));
  return token;
}

void EventHub::unsubscribe(std::uint64_t token) {
  std::lock_guard lock(mutex_);
  sinks_.erase(token);
}

void EventHub::send(std::uint32_t channel, const nlohmann::json& payload) {
  // The replace handler puts U+FFFD in place of invalid UTF-8, where the default one would throw.
  // Indent -1 keeps the JSON on one line, so the newline ends exactly one message.
  std::string line = nlohmann::json{{"channel", channel}, {"payload", payload}}.dump(
                         -1, ' ', false, nlohmann::json::error_handler_t::replace) +
                     "\n";
  std::vector<Sink> targets;
  {
    std::lock_guard lock(mutex_);
    // The sinks are copied, so one that is unsubscribed during a send may still be called with
    // this line.
    for (const auto& [_, sink] : sinks_) targets.push_back(sink);
  }
  // Sinks run outside the lock: a slow page must not hold up subscriptions.
  for (const auto& sink : targets) sink(line);
}

std::uint32_t EventHub::listen(std::string event, std::uint32_t channel) {
  std::lock_guard lock(mutex_);
  auto id = next_event_id_++;
  listeners_.emplace(id, Listener{std::move(event), channel});
  return id;
}

void EventHub::unlisten(std::string_view event, std::uint32_t event_id) {
  std::lock_guard lock(mutex_);
  auto it = listeners_.find(event_id);
  // An id given with another event's name removes nothing.
  if (it != listeners_.end() && it->second.event == event) listeners_.erase(it);
}

void EventHub::emit(std::string_view event, const nlohmann::json& payload) {
  std::vector<std::pair<std::uint32_t, std::uint32_t>> targets;
  {
    std::lock_guard lock(mutex_);
    for (const auto& [id, l] : listeners_)
      if (l.event == event) targets.emplace_back(id, l.channel);
  }
  for (auto [id, channel] : targets)
    send(channel, nlohmann::json{{"event", event}, {"id", id}, {"payload", payload}});
}

std::uint32_t parse_channel(const nlohmann::json& value) {
  constexpr std::string_view kPrefix = "__CHANNEL__:";
  if (!value.is_string()) return 0;
  const auto& s = value.get_ref<const std::string&>();
  if (s.rfind(kPrefix, 0) != 0) return 0;
  std::uint32_t id = 0;
  auto first = s.data() + kPrefix.size(), last = s.data() + s.size();
  auto [ptr, ec] = std::from_chars(first, last, id);
  // Digits must reach the end of the text and fit 32 bits: "__CHANNEL__:7" gives 7, while
  // "__CHANNEL__:7x" and a bare "__CHANNEL__:" give 0.
  if (ec != std::errc() || ptr != last) return 0;
  return id;
}

}  // namespace vorna::events
