#pragma once
// What one of the window's schemes answers, kept apart from WebKit so it can be checked alone.
#include <string>
#include <string_view>

#include "bridge/message.h"

namespace vorna::platform::gtk {

// The origin of the application's own pages, the only one the schemes share their answers with.
inline constexpr std::string_view kAppScheme = "vorna";
inline constexpr std::string_view kAppOrigin = "vorna://localhost";
inline constexpr std::string_view kIpcScheme = "ipc";
inline constexpr std::string_view kIpcBase = "ipc://localhost";
inline constexpr std::string_view kAssetScheme = "asset";
inline constexpr std::string_view kAssetBase = "asset://localhost/";

struct SchemeAnswer {
  int status = 200;
  std::string content_type;
  bridge::Headers headers;  // besides Content-Type
  std::string body;
};

// A plain-text answer, shared with the application's origin like every other answer.
SchemeAnswer plain_answer(int status, std::string text);

// True when the address is one of the application's own pages.
bool is_app_page(std::string_view uri);

}  // namespace vorna::platform::gtk
