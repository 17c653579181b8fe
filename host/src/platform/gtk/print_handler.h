#pragma once
// The web view's prints (window.print()): each starts GTK's print dialog on the sheet the page
// asked for through the print service, without margins, so a page box fills one sheet.
#include <webkit2/webkit2.h>

#include <filesystem>
#include <functional>
#include <optional>

#include "platform/platform.h"

namespace vorna::platform::gtk {

struct PrintHandler {
  // The sheet the page asked for since the last print, taken once (main thread).
  std::function<std::optional<PrintPage>()> take_page;
  // The test host's preset: the dialog starts on "Print to File" writing this PDF.
  std::optional<std::filesystem::path> output_file;
};

// `handler` must outlive the view.
void connect_print_handler(WebKitWebView* view, PrintHandler& handler);

}  // namespace vorna::platform::gtk
