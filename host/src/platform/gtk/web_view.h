#pragma once
// The main window's web view: its context (schemes, data folders), settings and injected script.
#include <webkit2/webkit2.h>

#include <string>

#include "platform/gtk/schemes.h"

namespace vorna::platform::gtk {

// A new, floating web view wired to the host; `host` must outlive it.
WebKitWebView* create_web_view(SchemeHost& host, const std::string& page_script);

// The address of a page of the embedded table, such as "index.html".
std::string app_page_uri(std::string_view page);

}  // namespace vorna::platform::gtk
