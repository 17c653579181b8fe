#include "services/window/window_service.h"

#include <functional>
#include <map>

#include "app/host_env.h"
#include "services/window/window_state.h"

namespace vorna::services {
namespace {

using bridge::Json;
using platform::WindowState;
using Query = std::function<Json(const WindowState&, const bridge::Args&)>;

Json monitor_at(const WindowState& s, const bridge::Args& args) {
  const double x = args.number("x"), y = args.number("y");
  for (std::size_t i = 0; i < s.monitors.size(); ++i) {
    const platform::Rect& g = s.monitors[i].geometry;
    if (x >= g.x && x < g.x + g.width && y >= g.y && y < g.y + g.height)
      return window::monitor_json(s, static_cast<int>(i));
  }
  return nullptr;
}

const std::map<std::string_view, Query>& queries() {
  static const std::map<std::string_view, Query> table = [] {
    std::map<std::string_view, Query> q;
    auto flag = [](bool WindowState::*member) {
      return [member](const WindowState& s, const bridge::Args&) { return Json(s.*member); };
    };
    q["title"] = [](const WindowState& s, const bridge::Args&) { return Json(s.title); };
    q["inner_size"] = [](const WindowState& s, const bridge::Args&) {
      return window::size_json(s.inner);
    };
    q["outer_size"] = [](const WindowState& s, const bridge::Args&) {
      return window::size_json(s.outer);
    };
    q["inner_position"] = [](const WindowState& s, const bridge::Args&) {
      return window::position_json(s.inner);
    };
    q["outer_position"] = [](const WindowState& s, const bridge::Args&) {
      return window::position_json(s.outer);
    };
    q["scale_factor"] = [](const WindowState& s, const bridge::Args&) { return Json(s.scale); };
    q["is_maximized"] = flag(&WindowState::maximized);
    q["is_minimized"] = flag(&WindowState::minimized);
    q["is_fullscreen"] = flag(&WindowState::fullscreen);
    q["is_focused"] = flag(&WindowState::focused);
    q["is_visible"] = flag(&WindowState::visible);
    q["is_decorated"] = flag(&WindowState::decorated);
    q["is_resizable"] = flag(&WindowState::resizable);
    q["is_maximizable"] = flag(&WindowState::resizable);
    q["is_minimizable"] = [](const WindowState&, const bridge::Args&) { return Json(true); };
    q["is_closable"] = flag(&WindowState::closable);
    q["is_always_on_top"] = flag(&WindowState::always_on_top);
    q["is_enabled"] = flag(&WindowState::enabled);
    q["theme"] = [](const WindowState& s, const bridge::Args&) {
      return Json(s.dark_theme ? "dark" : "light");
    };
    q["current_monitor"] = [](const WindowState& s, const bridge::Args&) {
      return window::monitor_json(s, s.current_monitor);
    };
    q["primary_monitor"] = [](const WindowState& s, const bridge::Args&) {
      return window::monitor_json(s, s.primary_monitor);
    };
    q["available_monitors"] = [](const WindowState& s, const bridge::Args&) {
      Json all = Json::array();
      for (std::size_t i = 0; i < s.monitors.size(); ++i)
        all.push_back(window::monitor_json(s, static_cast<int>(i)));
      return all;
    };
    q["monitor_from_point"] = monitor_at;
    q["cursor_position"] = [](const WindowState& s, const bridge::Args&) -> Json {
      if (!s.cursor) throw bridge::CommandError("the pointer's position is not known");
      return {{"x", s.cursor->first}, {"y", s.cursor->second}};
    };
    return q;
  }();
  return table;
}

}  // namespace

bridge::Reply WindowService::call(std::string_view command, const bridge::Call& call) {
  if (command == "get_all_windows") return bridge::Reply::json_text(R"(["main"])");
  if (command == "internal_toggle_maximize") {
    window::main_window(call);  // checks the label and that the window is open
    call.env.platform->toggle_maximize();
    return bridge::Reply::null();
  }
  // Names of mobile systems' windowing; a desktop has neither.
  if (command == "activity_name" || command == "scene_identifier")
    return bridge::Reply::error("Command plugin:window|" + std::string(command) +
                                " is not supported on this platform");
  auto query = queries().find(command);
  if (query == queries().end())
    return bridge::Reply::error("Command plugin:window|" + std::string(command) + " not found");
  WindowState state = window::main_window(call);
  return bridge::Reply::json_text(query->second(state, call.args).dump());
}

}  // namespace vorna::services
