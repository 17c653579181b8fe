#include "app/own_commands.h"

namespace vorna {

std::map<std::string, bridge::OwnCommand, std::less<>> own_commands() {
  std::map<std::string, bridge::OwnCommand, std::less<>> commands;
  commands.emplace("greet", [](const bridge::Args& args, HostEnv&) {
    std::string name = args.str("name");
    return bridge::Reply::json_text(
        bridge::Json("Hello, " + name + "! You've been greeted from the host.").dump());
  });
  return commands;
}

}  // namespace vorna
