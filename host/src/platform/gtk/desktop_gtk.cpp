/*
 * Runs the desktop window: builds the web view and its GTK window, runs the main loop until an
 * exit or restart is requested, then takes everything down. Host messages and end requests reach
 * the loop as tasks posted to the main thread; these look at the shared MainState when they run
 * and do nothing once its pointers are cleared. The end request itself is kept under a mutex,
 * because run checks it before entering the loop and reads the exit code from it afterwards.
 */
#include "platform/gtk/desktop_gtk.h"

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>

#include "events/event_hub.h"
#include "platform/gtk/gobject_ref.h"
#include "platform/gtk/gtk_platform.h"
#include "platform/gtk/main_thread.h"
#include "platform/gtk/print_handler.h"
#include "platform/gtk/scheme_answer.h"
#include "platform/gtk/schemes.h"
#include "platform/gtk/web_view.h"

namespace vorna::platform {

std::unique_ptr<Desktop> create_desktop() { return std::make_unique<gtk::GtkDesktop>(); }

namespace gtk {

// Touched on the main thread only. The pointers are borrowed: GTK owns the window (and through it
// the view); they are cleared before the window is destroyed.
struct GtkDesktop::MainState {
  GMainLoop* loop = nullptr;
  GtkWindow* window = nullptr;
  WebKitWebView* view = nullptr;
};

namespace {

void set_icon(GtkWindow* window, const config::AppConfig& config) {
  const int size = config.icon_size;
  // Four bytes a pixel, so a size of 32 needs exactly 4096 bytes. On a mismatch the window goes
  // without an icon, since the pixbuf would read past the end of a shorter array.
  if (size <= 0 || config.default_icon_rgba.size() != static_cast<std::size_t>(size * size * 4))
    return;
  // The pixels are compiled in and live as long as the program: the pixbuf borrows them.
  auto icon = Ref<GdkPixbuf>::adopt(gdk_pixbuf_new_from_data(config.default_icon_rgba.data(),
                                                             GDK_COLORSPACE_RGB, TRUE, 8, size,
                                                             size, size * 4, nullptr, nullptr));
  // The window takes its own reference, so the local one may end with this function.
  gtk_window_set_icon(window, icon.get());
}

GtkWindow* create_main_window(const config::WindowConfig& config) {
  auto* window = GTK_WINDOW(gtk_window_new(GTK_WINDOW_TOPLEVEL));
  gtk_widget_set_name(GTK_WIDGET(window), std::string(config.label).c_str());
  gtk_window_set_title(window, std::string(config.title).c_str());
  gtk_window_set_default_size(window, config.width, config.height);
  GdkGeometry hints{};
  hints.min_width = config.min_width;
  hints.min_height = config.min_height;
  gtk_window_set_geometry_hints(window, nullptr, &hints, GDK_HINT_MIN_SIZE);
  gtk_window_set_resizable(window, TRUE);
  gtk_window_set_decorated(window, TRUE);
  return window;
}

std::string config_json(const std::string& key) {
  return nlohmann::json{{"ipcBase", kIpcBase}, {"assetBase", kAssetBase}, {"key", key}}.dump();
}

// The page's bridge client takes each host message through window.__VORNA_DELIVER__.
std::string delivery_script(std::string_view line) {
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r' || line.back() == ' '))
    line.remove_suffix(1);
  // The line is pasted in as a JavaScript expression, so it must be a complete value: {"a":1}
  // becomes the call's argument as it stands. The && test drops the message while the page has not
  // defined the function.
  std::string script = "window.__VORNA_DELIVER__ && window.__VORNA_DELIVER__(";
  script.append(line);
  script.append(");");
  return script;
}

}  // namespace

// The platform is built before any window exists, so it gets a callback that reads the current
// pointer from the shared state, and null outside the window's lifetime.
GtkDesktop::GtkDesktop()
    : main_(std::make_shared<MainState>()),
      platform_(std::make_unique<GtkPlatform>([main = main_] { return main->window; },
                                              [this] { activate_main_window(); })) {}

GtkDesktop::~GtkDesktop() = default;

int GtkDesktop::run(const DesktopSetup& setup) {
  if (!gtk_init_check(nullptr, nullptr)) {
    std::fprintf(stderr, "fatal: the application could not be run: no display could be opened\n");
    // Closed on this path too, so calls waiting for the window are answered although the loop
    // never runs.
    platform_->close();
    return 1;
  }
  HostEnv& env = setup.env;
  auto loop = Ref<GMainLoop>::adopt(g_main_loop_new(nullptr, FALSE));
  SchemeHost host{env, setup.bridge, setup.pages, setup.invoke_key};
  // Only the first character is compared, so "1" and "10" both turn tracing on.
  if (const char* trace = std::getenv("VORNA_TRACE_BRIDGE"); trace && *trace == '1')
    host.trace_bridge = true;

  WebKitWebView* view = create_web_view(host, page_script(config_json(setup.invoke_key)));
  PrintHandler printing{[platform = platform_.get()] { return platform->take_print_page(); },
                        setup.print_to_file};
  connect_print_handler(view, printing);
  GtkWindow* window = create_main_window(env.config.window);
  set_icon(window, env.config);
  gtk_container_add(GTK_CONTAINER(window), GTK_WIDGET(view));
  // A close request (title bar, Alt+F4, the system) never closes the window by itself: it turns
  // into the application's orderly exit.
  g_signal_connect(window, "delete-event",
                   G_CALLBACK(+[](GtkWidget*, GdkEvent*, gpointer self) -> gboolean {
                     static_cast<GtkDesktop*>(self)->request_exit(0);
                     // TRUE stops GTK's default handler, which would destroy the window while run
                     // still uses it.
                     return TRUE;
                   }),
                   this);
  host.view = view;
  main_->loop = loop.get();
  main_->window = window;
  main_->view = view;

  // The callback only builds the script and leaves the evaluation to the main thread. The task
  // holds the shared state and tests the view when it runs, since by then run may already have
  // cleared it.
  auto token = env.events.subscribe([main = main_](const std::string& line) {
    post_to_main([main, script = delivery_script(line)] {
      if (main->view)
        webkit_web_view_evaluate_javascript(main->view, script.c_str(),
                                            static_cast<gssize>(script.size()), nullptr, nullptr,
                                            nullptr, nullptr, nullptr);
    });
  });

  // The page starts loading (and the web process starting) before the window is mapped.
  const std::string_view start = setup.start_path.empty() ? std::string_view(env.config.window.page)
                                                          : std::string_view(setup.start_path);
  webkit_web_view_load_uri(view, app_page_uri(start).c_str());
  gtk_widget_show_all(GTK_WIDGET(window));

  bool ended;
  {
    std::lock_guard lock(mutex_);
    // An end requested before the loop was stored has a quit task that finds nothing to stop, so
    // this flag must keep run from entering a loop that nobody would end.
    ended = end_requested_;
  }
  if (!ended) g_main_loop_run(loop.get());
  // Dialogs still open are taken down, and calls still waiting for the window answer now.
  platform_->close();

  // The order matters: unsubscribing ends new deliveries, clearing the state turns tasks already
  // posted into no-ops, and only then is the window destroyed.
  env.events.unsubscribe(token);
  host.view = nullptr;
  *main_ = MainState{};
  gtk_widget_destroy(GTK_WIDGET(window));
  std::lock_guard lock(mutex_);
  return code_;
}

bool GtkDesktop::restart_requested() const {
  std::lock_guard lock(mutex_);
  return restart_;
}

void GtkDesktop::request_exit(int code) { request_end(code, false); }

void GtkDesktop::request_restart() { request_end(0, true); }

// Records the outcome before asking the loop to stop, so run finds the final code when it returns.
// With request_exit(3) followed by request_restart(), the code stays 3 and no restart is reported.
void GtkDesktop::request_end(int code, bool restart) {
  {
    std::lock_guard lock(mutex_);
    if (end_requested_) return;  // the first request decides
    end_requested_ = true;
    restart_ = restart;
    code_ = code;
  }
  // Posted because the loop pointer belongs to the main thread. It is null before run has stored
  // it and after run has cleared it.
  post_to_main([main = main_] {
    if (main->loop) g_main_loop_quit(main->loop);
  });
}

Platform& GtkDesktop::platform() { return *platform_; }

void GtkDesktop::activate_main_window() {
  GtkWindow* window = main_->window;
  // There is no window before run creates it or after run takes it down; the request is then
  // dropped.
  if (!window) return;
  gtk_window_deiconify(window);
  gtk_window_present(window);
}

}  // namespace gtk
}  // namespace vorna::platform
