#include "app/own_commands.h"

#include "services/protect/protect_commands.h"

namespace vorna {

std::map<std::string, bridge::OwnCommand, std::less<>> own_commands() {
  std::map<std::string, bridge::OwnCommand, std::less<>> commands;
  commands.emplace("greet", [](const bridge::Args& args, HostEnv&) {
    std::string name = args.str("name");
    return bridge::Reply::json_text(
        bridge::Json("Hello, " + name + "! You've been greeted from the host.").dump());
  });
  // Per-user protection of secrets kept in the settings (the text-message password).
  commands.emplace("protect_text", services::protect::protect_text_command);
  commands.emplace("unprotect_text", services::protect::unprotect_text_command);
  return commands;
}

}  // namespace vorna
