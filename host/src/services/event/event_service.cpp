/*
 * Checks the arguments of the page's event commands and passes them to the event hub of the host
 * environment. The service holds no state of its own, so registrations live and die with the hub.
 */
#include "services/event/event_service.h"

#include "app/host_env.h"
#include "events/event_hub.h"

namespace vorna::services {

bridge::Reply EventService::call(std::string_view command, const bridge::Call& call) {
  const bridge::Args& args = call.args;
  auto& hub = call.env.events;
  if (command == "listen") {
    std::string event = args.str("event");
    std::uint32_t channel = events::parse_channel(args.value("handler"));
    if (channel == 0) args.fail("handler", "expected a channel");
    return bridge::Reply::json_text(std::to_string(hub.listen(std::move(event), channel)));
  }
  if (command == "unlisten") {
    std::string event = args.str("event");
    auto id = args.integer("eventId");
    // The range is checked before the cast: 4294967297 would otherwise wrap to 1 and could end
    // another registration.
    if (id < 0 || id > UINT32_MAX) args.fail("eventId", "out of range");
    hub.unlisten(event, static_cast<std::uint32_t>(id));
    return bridge::Reply::null();
  }
  if (command == "emit" || command == "emit_to") {
    std::string event = args.str("event");
    // The payload is optional; without one the listeners get a default-built Json value.
    const bridge::Json* payload = args.opt_value("payload");
    // One window only: emitting to a target reaches the same listeners.
    hub.emit(event, payload ? *payload : bridge::Json());
    return bridge::Reply::null();
  }
  return bridge::Reply::error("Command plugin:event|" + std::string(command) + " not found");
}

}  // namespace vorna::services
