/*
 * Answers short queries about the application, partly from the identity in the call's environment
 * and partly from fixed values. It keeps no state between calls.
 */
#include "services/app/app_service.h"

#include "app/host_env.h"

namespace vorna::services {

namespace {
constexpr std::string_view kShellVersion = "1.0.0";
}

bridge::Reply AppService::call(std::string_view command, const bridge::Call& call) {
  const auto& id = call.env.config.identity;
  auto text = [](std::string_view s) {
    // Dumping adds the quotes and escapes that make the text valid JSON: abc is sent as "abc".
    return bridge::Reply::json_text(bridge::Json(std::string(s)).dump());
  };
  if (command == "version") return text(id.version);
  if (command == "name") return text(id.product_name);
  if (command == "identifier") return text(id.identifier);
  if (command == "shell_version") return text(kShellVersion);
  if (command == "bundle_type") return text("deb");
  if (command == "supports_multiple_windows") return bridge::Reply::json_text("false");
  // Acknowledged with null; nothing is recorded here.
  if (command == "register_listener" || command == "remove_listener") return bridge::Reply::null();
  return bridge::Reply::error("Command plugin:app|" + std::string(command) + " not found");
}

}  // namespace vorna::services
