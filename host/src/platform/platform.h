#pragma once
// What the services see of the desktop: file dialogs, the main window, and handing links and
// files to the desktop. The desktop window implements it (gtk/); the headless mode has a form
// of its own in which no dialog can show.
//
// Every call may block the calling thread until the desktop answers (a dialog until the user
// closes it), so the services call it from the runtime's threads, never from the main thread.
// Once the application ends, the calls answer at once: dialogs as cancelled, no window.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vorna::platform {

struct FileFilter {
  std::string name;
  std::vector<std::string> extensions;  // without the dot: "png", "zip"
};

struct OpenDialog {
  std::optional<std::string> title;
  std::optional<std::string> default_path;  // a folder to start in, or a file in one
  std::vector<FileFilter> filters;
  bool directory = false;
  bool multiple = false;
};

struct SaveDialog {
  std::optional<std::string> title;
  std::optional<std::string> default_path;  // a proposed name, or a path with a folder
  std::vector<FileFilter> filters;
};

enum class MessageKind { info, warning, error };

struct MessageBox {
  std::string message;
  std::optional<std::string> title;
  MessageKind kind = MessageKind::info;
  std::optional<std::string> ok_label;
};

// The sheet the next print of the page goes on, as the page asked for it: the paper's size in
// millimetres as it lies (a landscape A5 is 210 x 148), printed without margins.
struct PrintPage {
  std::string paper;  // "A4", "A5", or a roll's width such as "72mm"
  double width_mm = 0;
  double height_mm = 0;
  bool landscape = false;
};

// Positions and sizes in physical pixels, in the screen's coordinates.
struct Rect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

struct Monitor {
  std::string name;
  Rect geometry;
  Rect work_area;
  double scale = 1;
};

struct WindowState {
  std::string title;
  Rect inner;  // the client area
  Rect outer;  // with the frame
  double scale = 1;
  bool maximized = false;
  bool minimized = false;
  bool fullscreen = false;
  bool focused = false;
  bool visible = false;
  bool decorated = true;
  bool resizable = true;
  bool closable = true;
  bool always_on_top = false;
  bool enabled = true;
  bool dark_theme = false;
  std::vector<Monitor> monitors;
  int current_monitor = -1;  // index into monitors, -1 for none
  int primary_monitor = -1;
  std::optional<std::pair<int, int>> cursor;  // the pointer's position
};

class Platform {
 public:
  virtual ~Platform() = default;

  // The chosen paths (one unless `multiple`), or nullopt when the user cancelled.
  virtual std::optional<std::vector<std::string>> open_dialog(const OpenDialog& dialog) = 0;
  // The chosen path, or nullopt when the user cancelled.
  virtual std::optional<std::string> save_dialog(const SaveDialog& dialog) = 0;
  // Returns once the user has dismissed the box.
  virtual void message_box(const MessageBox& box) = 0;

  // The main window, or nullopt while there is none.
  virtual std::optional<WindowState> main_window() = 0;
  virtual void toggle_maximize() = 0;
  // Un-minimises the main window and gives it the keyboard focus; nothing else.
  virtual void activate_main_window() = 0;

  // Hands the address to the desktop's default handler. Throws std::runtime_error on failure.
  virtual void open_url(const std::string& url) = 0;
  // Shows the file in its folder in the file manager. Throws std::runtime_error on failure.
  virtual void reveal_item(const std::filesystem::path& path) = 0;

  // The sheet of the page's next print (its print dialog starts with it); a later request
  // replaces an earlier one, and each print takes the request it finds.
  virtual void set_print_page(const PrintPage& page) = 0;
};

// The headless form: dialogs answer the prepared answers in order (a path, a JSON array of
// paths, or "cancel"), then as cancelled; the window is a fixed one; links and files are only
// written to the standard error stream.
std::unique_ptr<Platform> create_headless_platform(std::string window_title,
                                                   std::vector<std::string> dialog_answers);

}  // namespace vorna::platform
