#pragma once
// The main window's state as the window and web-view commands answer it.
#include <nlohmann/json.hpp>

#include "bridge/service.h"
#include "platform/platform.h"

namespace vorna::services::window {

// The label every window and web-view command names: the only window is "main". Fails for an
// unknown label, or when the window is not open.
platform::WindowState main_window(const bridge::Call& call);

nlohmann::json size_json(const platform::Rect& r);                       // {width, height}
nlohmann::json position_json(const platform::Rect& r);                   // {x, y}
nlohmann::json monitor_json(const platform::WindowState& s, int index);  // or null

}  // namespace vorna::services::window
