#include "services/webview/webview_service.h"

#include "services/window/window_state.h"

namespace vorna::services {

bridge::Reply WebviewService::call(std::string_view command, const bridge::Call& call) {
  using bridge::Json;
  if (command == "get_all_webviews")
    return bridge::Reply::json_text(R"([{"label":"main","windowLabel":"main"}])");
  if (command == "webview_position") {
    window::main_window(call);
    return bridge::Reply::json_text(R"({"x":0,"y":0})");
  }
  if (command == "webview_size")
    return bridge::Reply::json_text(window::size_json(window::main_window(call).inner).dump());
  // The program ships without the web inspector; the toggle is accepted and does nothing.
  if (command == "internal_toggle_devtools") return bridge::Reply::null();
  return bridge::Reply::error("Command plugin:webview|" + std::string(command) + " not found");
}

}  // namespace vorna::services
