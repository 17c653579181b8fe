#include "services/window/window_state.h"

#include "app/host_env.h"

namespace vorna::services::window {

platform::WindowState main_window(const bridge::Call& call) {
  if (auto label = call.args.opt_str("label"); label && *label != "main")
    throw bridge::CommandError("window not found: " + *label);
  if (!call.env.platform) throw bridge::CommandError("the main window is not open");
  auto state = call.env.platform->main_window();
  if (!state) throw bridge::CommandError("the main window is not open");
  return *state;
}

nlohmann::json size_json(const platform::Rect& r) {
  return {{"width", r.width}, {"height", r.height}};
}

nlohmann::json position_json(const platform::Rect& r) { return {{"x", r.x}, {"y", r.y}}; }

nlohmann::json monitor_json(const platform::WindowState& s, int index) {
  if (index < 0 || index >= static_cast<int>(s.monitors.size())) return nullptr;
  const platform::Monitor& m = s.monitors[static_cast<std::size_t>(index)];
  return {
      {"name", m.name},
      {"size", size_json(m.geometry)},
      {"position", position_json(m.geometry)},
      {"workArea", {{"size", size_json(m.work_area)}, {"position", position_json(m.work_area)}}},
      {"scaleFactor", m.scale}};
}

}  // namespace vorna::services::window
