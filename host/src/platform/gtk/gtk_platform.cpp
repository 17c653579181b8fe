/*
 * Answers platform calls from runtime threads by doing the GTK work on the main thread. Most calls
 * pass a job to `gate_`, which posts it to the main thread and blocks the caller until the job's
 * completion is called or the gate closes. A dialog job only shows its dialog and returns; the
 * response handler completes the call later. Open dialogs are kept in `open_dialogs_`, which only
 * main-thread code touches, so it has no lock, while the print page is shared between threads
 * under `print_mutex_`.
 */
#include "platform/gtk/gtk_platform.h"

#include <gio/gio.h>

#include <cctype>
#include <cstdlib>
#include <stdexcept>
#include <utility>

#include "platform/gtk/gobject_ref.h"

namespace vorna::platform::gtk {
namespace {

namespace fs = std::filesystem;
using Paths = std::optional<std::vector<std::string>>;

// "png" → "*.[pP][nN][gG]": GTK's patterns are case-sensitive, file names on disk often are not.
std::string extension_pattern(std::string_view ext) {
  // The bare "*" also matches names without an extension. Sent through the loop below, it would be
  // escaped and match only a literal asterisk.
  if (ext == "*") return "*";
  std::string pattern = "*.";
  for (char c : ext) {
    const auto u = static_cast<unsigned char>(c);
    // The cast to unsigned char above matters: `isalpha` is undefined for negative values, which
    // bytes over 127 can be in a plain char.
    if (std::isalpha(u)) {
      pattern += '[';
      pattern += static_cast<char>(std::tolower(u));
      pattern += static_cast<char>(std::toupper(u));
      pattern += ']';
    } else if (c == '*' || c == '?' || c == '[' || c == ']' || c == '\\') {
      // Pattern characters are escaped so that they match themselves. Digits and the rest go in
      // unchanged: "7z" gives "*.7[zZ]".
      pattern += '\\';
      pattern += c;
    } else {
      pattern += c;
    }
  }
  return pattern;
}

void add_filters(GtkFileChooser* chooser, const std::vector<FileFilter>& filters) {
  for (const FileFilter& f : filters) {
    GtkFileFilter* filter = gtk_file_filter_new();
    gtk_file_filter_set_name(filter, f.name.c_str());
    for (const auto& ext : f.extensions)
      gtk_file_filter_add_pattern(filter, extension_pattern(ext).c_str());
    gtk_file_chooser_add_filter(chooser, filter);  // takes the new filter
  }
}

// Uses the overload with an error code, so a path that cannot be examined counts as no folder
// instead of throwing inside a main-thread job.
bool is_dir(const fs::path& p) {
  std::error_code ec;
  return !p.empty() && fs::is_directory(p, ec);
}

// An existing folder is simply opened. Otherwise the value is read as folder plus file name:
// saving to "/home/a/doc.txt" opens "/home/a" if it exists and proposes "doc.txt", while a bare
// "doc.txt" sets the name and leaves the folder to GTK.
void apply_default_path(GtkFileChooser* chooser, const std::string& value, bool save) {
  fs::path p(value);
  if (is_dir(p)) {
    gtk_file_chooser_set_current_folder(chooser, p.c_str());
    return;
  }
  if (p.has_parent_path() && is_dir(p.parent_path()))
    gtk_file_chooser_set_current_folder(chooser, p.parent_path().c_str());
  if (save) {
    gtk_file_chooser_set_current_name(chooser, p.filename().c_str());
  } else {
    std::error_code ec;
    // When opening, the file is preselected only if it exists. A relative path is left out because
    // GTK expects an absolute one here.
    if (p.is_absolute() && fs::is_regular_file(p, ec))
      gtk_file_chooser_set_filename(chooser, p.c_str());
  }
}

// The list cells and the names in them are separate allocations: `files` frees the cells, and
// `name` frees each text once it is copied. An empty selection becomes nullopt, so a list that is
// returned has at least one path.
Paths chosen_paths(GtkFileChooser* chooser) {
  std::vector<std::string> paths;
  auto files = Owned<GSList>::adopt(gtk_file_chooser_get_filenames(chooser));
  for (GSList* it = files.get(); it; it = it->next) {
    auto name = Owned<char>::adopt(static_cast<char*>(it->data));
    if (name) paths.emplace_back(name.get());
  }
  if (paths.empty()) return std::nullopt;
  return paths;
}

// What a response handler needs to finish its call. The signal connection owns it from the moment
// it is connected, and the connection's destroy callback frees it, whether the user answered or
// close() disconnected the handler.
template <typename T>
struct Pending {
  GtkPlatform* self;
  std::uint64_t id;
  MainGate::Done<T> done;
};

// A file chooser on screen: the answer it owes, and the chooser itself, which nothing else holds.
struct PendingChooser : Pending<Paths> {
  Ref<GtkFileChooserNative> native;
};

GtkMessageType message_type(MessageKind kind) {
  switch (kind) {
    case MessageKind::warning:
      return GTK_MESSAGE_WARNING;
    case MessageKind::error:
      return GTK_MESSAGE_ERROR;
    default:
      return GTK_MESSAGE_INFO;
  }
}

// Looks for a bus without connecting: either the address variable is set, or the usual socket
// exists, such as "/run/user/1000/bus" when XDG_RUNTIME_DIR is "/run/user/1000". Without this
// check GLib might try to launch a bus itself.
bool session_bus_present() {
  if (const char* a = std::getenv("DBUS_SESSION_BUS_ADDRESS"); a && *a) return true;
  const char* run = std::getenv("XDG_RUNTIME_DIR");
  std::error_code ec;
  return run && *run && fs::exists(fs::path(run) / "bus", ec);
}

// Asks the file manager to show the item selected in its folder; false when none answers.
bool show_in_file_manager(const fs::path& path) {
  if (!session_bus_present()) return false;
  Owned<GError> error;
  auto bus = Ref<GDBusConnection>::adopt(g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, error.out()));
  if (!bus) return false;
  auto uri = Owned<char>::adopt(g_filename_to_uri(path.c_str(), nullptr, nullptr));
  if (!uri) return false;
  // The "^as" format reads the array up to its null entry, so the terminator is required.
  const char* uris[] = {uri.get(), nullptr};
  // Blocks the calling thread, not the main loop, for up to 5000 ms. The call consumes the
  // floating parameter variant, so only the reply needs an owner. Any reply without an error
  // counts as success.
  auto reply = Ref<GVariant>::adopt(g_dbus_connection_call_sync(
      bus.get(), "org.freedesktop.FileManager1", "/org/freedesktop/FileManager1",
      "org.freedesktop.FileManager1", "ShowItems", g_variant_new("(^ass)", uris, ""), nullptr,
      G_DBUS_CALL_FLAGS_NONE, 5000, nullptr, error.out()));
  return static_cast<bool>(reply);
}

}  // namespace

// `gate_` is built here too and takes the constructing thread for the main thread, so the object
// must be created there.
GtkPlatform::GtkPlatform(std::function<GtkWindow*()> window, std::function<void()> activate)
    : window_(std::move(window)), activate_(std::move(activate)) {}

GtkPlatform::~GtkPlatform() = default;

// Numbers come from a counter and are not reused, so a late untrack() cannot remove another
// dialog's entry.
std::uint64_t GtkPlatform::track(std::function<void()> take_down) {
  std::uint64_t id = next_dialog_++;
  open_dialogs_.emplace(id, std::move(take_down));
  return id;
}

void GtkPlatform::untrack(std::uint64_t id) { open_dialogs_.erase(id); }

void GtkPlatform::close() {
  // The gate goes first: waiting callers get their fallback, and dialog jobs still queued find
  // their call already answered and show nothing. That is why the take-downs below need not call
  // any completion.
  gate_.close();
  auto open = std::move(open_dialogs_);
  // A moved-from map has no guaranteed content, so it is emptied explicitly.
  open_dialogs_.clear();
  for (auto& [id, take_down] : open) take_down();
}

Paths GtkPlatform::run_chooser(GtkFileChooserAction action, const std::optional<std::string>& title,
                               const std::optional<std::string>& default_path,
                               const std::vector<FileFilter>& filters, bool multiple, bool save) {
  // The arguments are captured by copy, so the job on the main thread does not lean on the
  // caller's stack. The last argument, nullopt, is the answer when the gate closes, the same as
  // for a cancelled dialog.
  return gate_.call<Paths>(
      [=, this](MainGate::Done<Paths> done) {
        auto pending = std::make_unique<PendingChooser>();
        pending->self = this;
        pending->done = std::move(done);
        // The toolkit keeps no reference to a native chooser, unlike a top-level widget, so this
        // one has to be held until the answer arrives. With no main window the chooser has no
        // parent.
        pending->native = Ref<GtkFileChooserNative>::adopt(gtk_file_chooser_native_new(
            title ? title->c_str() : nullptr, window_(), action, nullptr, nullptr));
        GtkFileChooserNative* native = pending->native.get();
        auto* chooser = GTK_FILE_CHOOSER(native);
        gtk_native_dialog_set_modal(GTK_NATIVE_DIALOG(native), TRUE);
        // Results are returned as file system paths, so the choice is limited to files that have
        // one.
        gtk_file_chooser_set_local_only(chooser, TRUE);
        gtk_file_chooser_set_select_multiple(chooser, multiple);
        if (save) gtk_file_chooser_set_do_overwrite_confirmation(chooser, TRUE);
        add_filters(chooser, filters);
        if (default_path && !default_path->empty())
          apply_default_path(chooser, *default_path, save);

        // The raw pointer stays valid while the entry exists: the response handler removes the
        // entry, and otherwise this function itself disconnects the handler that owns the data.
        pending->id = track([data = pending.get()] {
          // Taken out first: freeing `data` must not free the chooser while it is in use here.
          Ref<GtkFileChooserNative> native = std::move(data->native);
          g_signal_handlers_disconnect_by_data(native.get(), data);  // frees `data`
          gtk_native_dialog_destroy(GTK_NATIVE_DIALOG(native.get()));
        });
        g_signal_connect_data(
            native, "response",
            G_CALLBACK(+[](GtkNativeDialog* dialog, gint response, gpointer data) {
              auto* p = static_cast<PendingChooser*>(data);
              // The last reference, given back when this handler ends; that frees `p` too.
              Ref<GtkFileChooserNative> native = std::move(p->native);
              // Anything but an accept, including closing the dialog, is a cancel and answers
              // nullopt.
              Paths paths = response == GTK_RESPONSE_ACCEPT ? chosen_paths(GTK_FILE_CHOOSER(dialog))
                                                            : std::nullopt;
              // The entry must go before the handler ends, or close() would later use the freed
              // `data`.
              p->self->untrack(p->id);
              p->done(std::move(paths));
            }),
            pending.release(),
            +[](gpointer data, GClosure*) {
              std::unique_ptr<PendingChooser>(static_cast<PendingChooser*>(data));
            },
            GConnectFlags(0));
        // Returns at once. The main loop keeps running while the calling thread waits in the gate.
        gtk_native_dialog_show(GTK_NATIVE_DIALOG(native));
      },
      std::nullopt);
}

Paths GtkPlatform::open_dialog(const OpenDialog& d) {
  auto action = d.directory ? GTK_FILE_CHOOSER_ACTION_SELECT_FOLDER : GTK_FILE_CHOOSER_ACTION_OPEN;
  return run_chooser(action, d.title, d.default_path, d.filters, d.multiple, false);
}

std::optional<std::string> GtkPlatform::save_dialog(const SaveDialog& d) {
  auto paths =
      run_chooser(GTK_FILE_CHOOSER_ACTION_SAVE, d.title, d.default_path, d.filters, false, true);
  if (!paths) return std::nullopt;
  // `front()` exists because chosen_paths() turns an empty list into nullopt.
  return paths->front();
}

void GtkPlatform::message_box(const MessageBox& box) {
  gate_.call<bool>(
      [box, this](MainGate::Done<bool> done) {
        // The text is passed through "%s" so that a percent sign in it, as in "100% done", is not
        // read as a format directive. With a custom label the stock button is left out and added
        // below with the same response code.
        GtkWidget* dialog = gtk_message_dialog_new(
            window_(), GtkDialogFlags(GTK_DIALOG_MODAL | GTK_DIALOG_DESTROY_WITH_PARENT),
            message_type(box.kind), box.ok_label ? GTK_BUTTONS_NONE : GTK_BUTTONS_OK, "%s",
            box.message.c_str());
        if (box.ok_label)
          gtk_dialog_add_button(GTK_DIALOG(dialog), box.ok_label->c_str(), GTK_RESPONSE_OK);
        if (box.title) gtk_window_set_title(GTK_WINDOW(dialog), box.title->c_str());
        // The number starts as 0 and is filled in by track(), whose function needs the address of
        // this object first.
        auto pending = std::make_unique<Pending<bool>>(Pending<bool>{this, 0, std::move(done)});
        pending->id = track([dialog, data = pending.get()] {
          g_signal_handlers_disconnect_by_data(dialog, data);  // frees `data`
          gtk_widget_destroy(dialog);
        });
        g_signal_connect_data(
            dialog, "response", G_CALLBACK(+[](GtkDialog* d, gint, gpointer data) {
              auto* p = static_cast<Pending<bool>*>(data);
              p->self->untrack(p->id);
              // Any response counts, also closing the box. Everything needed from `p` is used
              // before the destroy, which drops the handler that owns it.
              p->done(true);
              gtk_widget_destroy(GTK_WIDGET(d));  // frees `p` with the handler
            }),
            pending.release(),
            +[](gpointer data, GClosure*) {
              std::unique_ptr<Pending<bool>>(static_cast<Pending<bool>*>(data));
            },
            GConnectFlags(0));
        gtk_widget_show(dialog);
      },
      false);
}

std::optional<WindowState> GtkPlatform::main_window() {
  return gate_.call<std::optional<WindowState>>(
      [this](MainGate::Done<std::optional<WindowState>> done) {
        GtkWindow* w = window_();
        if (!w) return done(std::nullopt);
        WindowState s;
        GtkWidget* widget = GTK_WIDGET(w);
        // Null until the window is realized. The position then stays 0,0, the outer rectangle
        // equals the inner one and the state flags read as off.
        GdkWindow* gdk = gtk_widget_get_window(widget);
        const int scale = gtk_widget_get_scale_factor(widget);
        s.scale = scale;
        if (const char* title = gtk_window_get_title(w)) s.title = title;
        int width = 0, height = 0, x = 0, y = 0;
        gtk_window_get_size(w, &width, &height);
        if (gdk) gdk_window_get_origin(gdk, &x, &y);
        // GTK measures in logical pixels, and the results are in device pixels: a window of 800 by
        // 600 at scale 2 is reported as 1600 by 1200.
        s.inner = Rect{x * scale, y * scale, width * scale, height * scale};
        s.outer = s.inner;
        if (gdk) {
          GdkRectangle frame{};
          gdk_window_get_frame_extents(gdk, &frame);
          s.outer =
              Rect{frame.x * scale, frame.y * scale, frame.width * scale, frame.height * scale};
        }
        const GdkWindowState state = gdk ? gdk_window_get_state(gdk) : GdkWindowState(0);
        s.maximized = gtk_window_is_maximized(w);
        s.minimized = state & GDK_WINDOW_STATE_ICONIFIED;
        s.fullscreen = state & GDK_WINDOW_STATE_FULLSCREEN;
        s.always_on_top = state & GDK_WINDOW_STATE_ABOVE;
        s.focused = gtk_window_is_active(w);
        s.visible = gtk_widget_get_visible(widget);
        s.decorated = gtk_window_get_decorated(w);
        s.resizable = gtk_window_get_resizable(w);
        s.closable = gtk_window_get_deletable(w);
        s.enabled = gtk_widget_get_sensitive(widget);

        gboolean prefer_dark = FALSE;
        Owned<char> theme;
        g_object_get(gtk_settings_get_default(), "gtk-application-prefer-dark-theme", &prefer_dark,
                     "gtk-theme-name", theme.out(), nullptr);
        std::string theme_name = theme ? theme.get() : "";
        // Dark if the preference is set or the theme name says so, as in "Adwaita-dark" or
        // "Adwaita:dark".
        s.dark_theme = prefer_dark || theme_name.find("-dark") != std::string::npos ||
                       theme_name.find(":dark") != std::string::npos;

        GdkDisplay* display = gtk_widget_get_display(widget);
        GdkMonitor* primary = gdk_display_get_primary_monitor(display);
        GdkMonitor* current = gdk ? gdk_display_get_monitor_at_window(display, gdk) : nullptr;
        for (int i = 0, n = gdk_display_get_n_monitors(display); i < n; ++i) {
          GdkMonitor* m = gdk_display_get_monitor(display, i);
          // Each monitor is converted with its own scale, which can differ from the window's.
          const int ms = gdk_monitor_get_scale_factor(m);
          GdkRectangle g{}, a{};
          gdk_monitor_get_geometry(m, &g);
          gdk_monitor_get_workarea(m, &a);
          const char* model = gdk_monitor_get_model(m);
          // A monitor without a model name is named by its position, counted from 1: index 0 gives
          // "monitor 1".
          s.monitors.push_back(Monitor{model ? model : "monitor " + std::to_string(i + 1),
                                       Rect{g.x * ms, g.y * ms, g.width * ms, g.height * ms},
                                       Rect{a.x * ms, a.y * ms, a.width * ms, a.height * ms},
                                       static_cast<double>(ms)});
          // The primary monitor can be null, as can the current one for an unrealized window; the
          // matching index is then left as it was.
          if (m == primary) s.primary_monitor = i;
          if (m == current) s.current_monitor = i;
        }
        if (GdkSeat* seat = gdk_display_get_default_seat(display)) {
          if (GdkDevice* pointer = gdk_seat_get_pointer(seat)) {
            int cx = 0, cy = 0;
            gdk_device_get_position(pointer, nullptr, &cx, &cy);
            // Stays unset when the display has no seat or pointer. It uses the window's scale,
            // like the window rectangles.
            s.cursor = std::pair{cx * scale, cy * scale};
          }
        }
        done(std::move(s));
      },
      std::nullopt);
}

void GtkPlatform::toggle_maximize() {
  gate_.call<bool>(
      [this](MainGate::Done<bool> done) {
        if (GtkWindow* w = window_()) {
          if (gtk_window_is_maximized(w))
            gtk_window_unmaximize(w);
          else
            gtk_window_maximize(w);
        }
        // Called even when there is no window, because the caller waits until the completion runs.
        done(true);
      },
      false);
}

void GtkPlatform::activate_main_window() {
  gate_.call<bool>(
      [this](MainGate::Done<bool> done) {
        activate_();
        done(true);
      },
      false);
}

std::string GtkPlatform::launch_uri(const std::string& uri) {
  return gate_.call<std::string>(
      [uri](MainGate::Done<std::string> done) {
        auto context = Ref<GdkAppLaunchContext>::adopt(
            gdk_display_get_app_launch_context(gdk_display_get_default()));
        // The C callback carries a single pointer, so the completion moves to the heap. The
        // callback takes it back into a unique_ptr, and GIO calls it once, also on failure.
        auto boxed = std::make_unique<MainGate::Done<std::string>>(std::move(done));
        g_app_info_launch_default_for_uri_async(
            uri.c_str(), G_APP_LAUNCH_CONTEXT(context.get()), nullptr,
            +[](GObject*, GAsyncResult* result, gpointer data) {
              std::unique_ptr<MainGate::Done<std::string>> finish(
                  static_cast<MainGate::Done<std::string>*>(data));
              Owned<GError> error;
              if (g_app_info_launch_default_for_uri_finish(result, error.out()))
                (*finish)("");
              else
                (*finish)(error ? error->message : "no program handles the address");
            },
            boxed.release());
      },
      "the application is ending");
}

// An empty text means success. The exception is thrown on the calling thread, after the
// main-thread work has reported back; a closed gate also ends here, with its fallback as the
// reason.
void GtkPlatform::open_url(const std::string& url) {
  if (std::string failure = launch_uri(url); !failure.empty())
    throw std::runtime_error("the address could not be opened: " + failure);
}

void GtkPlatform::reveal_item(const fs::path& path) {
  if (show_in_file_manager(path)) return;
  // No file manager takes the request: open the folder itself.
  auto uri = Owned<char>::adopt(g_filename_to_uri(path.parent_path().c_str(), nullptr, nullptr));
  // The URI is null for a relative path: "b.txt" has an empty parent and throws here, while
  // "/a/b.txt" opens "/a".
  if (!uri) throw std::runtime_error("the folder cannot be named: " + path.parent_path().string());
  std::string folder = uri.get();
  if (std::string failure = launch_uri(folder); !failure.empty())
    throw std::runtime_error("the folder could not be opened: " + failure);
}

// A later page replaces one that no print has taken yet.
void GtkPlatform::set_print_page(const PrintPage& page) {
  std::lock_guard lock(print_mutex_);
  print_page_ = page;
}

std::optional<PrintPage> GtkPlatform::take_print_page() {
  std::lock_guard lock(print_mutex_);
  // Reading and clearing happen under one lock, so a page set at the same moment is either taken
  // whole or kept for the next print.
  return std::exchange(print_page_, std::nullopt);
}

}  // namespace vorna::platform::gtk
