// A bare web-view window, the yardstick of the desktop start-up benchmark (bench/): one window of
// the program's size, one trivial page from a custom scheme, one round trip to this process.
// It writes "bridge: answered ping" on stderr as the answer goes to the page, and ends once the
// page has drawn it.
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace {

struct GObjectUnref {
  void operator()(gpointer p) const { g_object_unref(p); }
};
template <typename T>
using Owned = std::unique_ptr<T, GObjectUnref>;

constexpr std::string_view kPage =
    "<!doctype html><html><head><meta charset=\"utf-8\"><title>bare</title></head>"
    "<body><p id=\"out\">...</p><script>"
    "fetch('bareipc://host/ping', {method: 'POST', body: '{}'})"
    ".then((r) => r.text()).then((t) => {"
    "  document.getElementById('out').textContent = t;"
    "  requestAnimationFrame(() => requestAnimationFrame(() =>"
    "    fetch('bareipc://host/shown', {method: 'POST', body: '{}'})));"
    "});"
    "</script></body></html>";

void answer(WebKitURISchemeRequest* request, std::string_view body, const char* type) {
  Owned<GInputStream> stream(g_memory_input_stream_new_from_data(
      g_memdup2(body.data(), body.size()), static_cast<gssize>(body.size()), g_free));
  Owned<WebKitURISchemeResponse> response(
      webkit_uri_scheme_response_new(stream.get(), static_cast<gint64>(body.size())));
  webkit_uri_scheme_response_set_content_type(response.get(), type);
  SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
  soup_message_headers_replace(headers, "Access-Control-Allow-Origin", "*");
  webkit_uri_scheme_response_set_http_headers(response.get(), headers);  // takes the headers
  webkit_uri_scheme_request_finish_with_response(request, response.get());
}

void serve_page(WebKitURISchemeRequest* request, gpointer) { answer(request, kPage, "text/html"); }

void serve_ipc(WebKitURISchemeRequest* request, gpointer loop) {
  const std::string path = webkit_uri_scheme_request_get_path(request);
  if (path == "/shown") {
    answer(request, "null", "application/json");
    g_main_loop_quit(static_cast<GMainLoop*>(loop));
    return;
  }
  answer(request, "\"pong\"", "application/json");
  // The same line as the program's bridge trace, so the benchmark reads both alike.
  std::fprintf(stderr, "bridge: answered ping\n");
}

bool has_gpu_render_node() {
  std::error_code ec;
  for (std::filesystem::directory_iterator it("/dev/dri", ec), end; !ec && it != end;
       it.increment(ec))
    if (it->path().filename().string().rfind("renderD", 0) == 0) return true;
  return false;
}

}  // namespace

int main() {
  if (!gtk_init_check(nullptr, nullptr)) {
    std::fprintf(stderr, "no display\n");
    return 1;
  }
  std::unique_ptr<GMainLoop, decltype(&g_main_loop_unref)> loop(g_main_loop_new(nullptr, FALSE),
                                                                g_main_loop_unref);
  Owned<WebKitWebContext> context(webkit_web_context_new_ephemeral());
  WebKitSecurityManager* security = webkit_web_context_get_security_manager(context.get());
  webkit_web_context_register_uri_scheme(context.get(), "bare", serve_page, nullptr, nullptr);
  webkit_web_context_register_uri_scheme(context.get(), "bareipc", serve_ipc, loop.get(), nullptr);
  for (const char* scheme : {"bare", "bareipc"}) {
    webkit_security_manager_register_uri_scheme_as_secure(security, scheme);
    webkit_security_manager_register_uri_scheme_as_cors_enabled(security, scheme);
  }
  Owned<WebKitSettings> settings(webkit_settings_new());
  // As the program does: without a GPU, acceleration would only be software GL.
  if (!has_gpu_render_node())
    webkit_settings_set_hardware_acceleration_policy(settings.get(),
                                                     WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
  auto* view = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", context.get(),
                                            "settings", settings.get(), nullptr));
  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);  // owned by GTK until destroyed
  gtk_window_set_title(GTK_WINDOW(window), "bare web view");
  gtk_window_set_default_size(GTK_WINDOW(window), 1200, 800);
  gtk_container_add(GTK_CONTAINER(window), GTK_WIDGET(view));
  webkit_web_view_load_uri(view, "bare://host/index.html");
  gtk_widget_show_all(window);
  g_main_loop_run(loop.get());
  gtk_widget_destroy(window);
  return 0;
}
