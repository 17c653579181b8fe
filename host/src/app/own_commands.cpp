#include "app/own_commands.h"

#include "app/host_env.h"
#include "services/protect/protect_commands.h"

namespace vorna {

std::map<std::string, bridge::OwnCommand, std::less<>> own_commands() {
  std::map<std::string, bridge::OwnCommand, std::less<>> commands;
  commands.emplace("greet", [](const bridge::Args& args, HostEnv&) {
    std::string name = args.str("name");
    return bridge::Reply::json_text(
        bridge::Json("Hello, " + name + "! You've been greeted from the host.").dump());
  });
  // The pages send text messages to the origin this build's HTTP scope allows, so the test
  // flavour's loopback gateway reaches the same code.
  commands.emplace("sms_origin", [](const bridge::Args&, HostEnv& env) {
    return bridge::Reply::json_text(bridge::Json(std::string(env.config.sms_origin)).dump());
  });
  // Per-user protection of secrets kept in the settings (the text-message password).
  commands.emplace("protect_text", services::protect::protect_text_command);
  commands.emplace("unprotect_text", services::protect::unprotect_text_command);
  return commands;
}

}  // namespace vorna
