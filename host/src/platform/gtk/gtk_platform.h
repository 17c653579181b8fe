#pragma once
// The platform on Linux: GTK's native file chooser and message box, the main window's state,
// and the desktop's default handlers. Dialogs are shown without a nested event loop, so the
// window and every other bridge command keep answering while one is open.
#include <gtk/gtk.h>

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>

#include "platform/gtk/main_gate.h"
#include "platform/platform.h"

namespace vorna::platform::gtk {

class GtkPlatform final : public Platform {
 public:
  // `window` answers the main window or null; it is called on the main thread only.
  // `activate` un-minimises and focuses it, on the main thread too.
  GtkPlatform(std::function<GtkWindow*()> window, std::function<void()> activate);
  ~GtkPlatform() override;

  std::optional<std::vector<std::string>> open_dialog(const OpenDialog& dialog) override;
  std::optional<std::string> save_dialog(const SaveDialog& dialog) override;
  void message_box(const MessageBox& box) override;
  std::optional<WindowState> main_window() override;
  void toggle_maximize() override;
  void activate_main_window() override;
  void open_url(const std::string& url) override;
  void reveal_item(const std::filesystem::path& path) override;
  void set_print_page(const PrintPage& page) override;
  // Main thread, as a print starts: the sheet the page asked for, once; nullopt when it asked
  // for none since the last print.
  std::optional<PrintPage> take_print_page();

  // Main thread, once the event loop has ended: closes the open dialogs; from now on every
  // call answers at once.
  void close();

 private:
  using Paths = std::optional<std::vector<std::string>>;
  Paths run_chooser(GtkFileChooserAction action, const std::optional<std::string>& title,
                    const std::optional<std::string>& default_path,
                    const std::vector<FileFilter>& filters, bool multiple, bool save);
  // Empty when launched, else the failure.
  std::string launch_uri(const std::string& uri);

  // The dialogs on screen, by number (main thread only); close() takes them down.
  std::uint64_t track(std::function<void()> take_down);
  void untrack(std::uint64_t id);

  MainGate gate_;
  std::function<GtkWindow*()> window_;
  std::function<void()> activate_;
  std::uint64_t next_dialog_ = 0;
  std::map<std::uint64_t, std::function<void()>> open_dialogs_;
  std::mutex print_mutex_;
  std::optional<PrintPage> print_page_;
};

}  // namespace vorna::platform::gtk
