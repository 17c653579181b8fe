/*
 * Puts the configuration JSON in place of the embedded script's first placeholder; a script
 * without one is returned unchanged.
 */
#include <string>

#include "page_script_js.h"
#include "platform/desktop.h"

namespace vorna::platform {

std::string page_script(const std::string& config_json) {
  std::string script = kPageScriptJs;
  constexpr std::string_view kPlaceholder = "/*__VORNA_CONFIG__*/ {}";
  auto at = script.find(kPlaceholder);
  if (at != std::string::npos) script.replace(at, kPlaceholder.size(), config_json);
  return script;
}

}  // namespace vorna::platform
