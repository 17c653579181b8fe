#include "platform/gtk/web_view.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "platform/gtk/gobject_ref.h"
#include "platform/gtk/scheme_answer.h"
#include "platform/user_folders.h"

namespace vorna::platform::gtk {
namespace {

Ref<WebKitWebContext> create_context(SchemeHost& host) {
  // Storage (drafts, theme, notifications) lives beside the host's machine-local data; the cache
  // in the user's cache folder.
  std::filesystem::path data = host.env.paths.local_dir / "webview";
  std::filesystem::path cache = user_folder(UserFolder::cache).value_or(host.env.paths.local_dir) /
                                std::string(host.env.config.identity.identifier) / "webview";
  auto manager = Ref<WebKitWebsiteDataManager>::adopt(WEBKIT_WEBSITE_DATA_MANAGER(
      g_object_new(WEBKIT_TYPE_WEBSITE_DATA_MANAGER, "base-data-directory", data.c_str(),
                   "base-cache-directory", cache.c_str(), nullptr)));
  auto context =
      Ref<WebKitWebContext>::adopt(webkit_web_context_new_with_website_data_manager(manager.get()));
  register_schemes(context.get(), host);
  return context;
}

Ref<WebKitUserContentManager> create_content(SchemeHost& host, const std::string& page_script) {
  auto manager = Ref<WebKitUserContentManager>::adopt(webkit_user_content_manager_new());
  // Only the application's own pages get the bridge and its key; a page from elsewhere does not.
  const std::string pattern = std::string(kAppOrigin) + "/*";
  const char* allow[] = {pattern.c_str(), nullptr};
  auto script = Ref<WebKitUserScript>::adopt(
      webkit_user_script_new(page_script.c_str(), WEBKIT_USER_CONTENT_INJECT_ALL_FRAMES,
                             WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, allow, nullptr));
  webkit_user_content_manager_add_script(manager.get(), script.get());
  register_message_channel(manager.get(), host);
  return manager;
}

bool has_gpu_render_node() {
  std::error_code ec;
  for (std::filesystem::directory_iterator it("/dev/dri", ec), end; !ec && it != end;
       it.increment(ec))
    if (it->path().filename().string().rfind("renderD", 0) == 0) return true;
  return false;
}

Ref<WebKitSettings> create_settings() {
  auto settings = Ref<WebKitSettings>::adopt(webkit_settings_new());
  webkit_settings_set_javascript_can_access_clipboard(settings.get(), TRUE);
  webkit_settings_set_enable_back_forward_navigation_gestures(settings.get(), FALSE);
  // The pages' console, on the program's standard output, for looking into a page by hand.
  if (const char* v = std::getenv("VORNA_WEBVIEW_CONSOLE"); v && *v == '1')
    webkit_settings_set_enable_write_console_messages_to_stdout(settings.get(), TRUE);
  // Without a GPU (a virtual display such as Xvfb, a remote session) acceleration only means
  // software GL: slower to start and twice the web process's work for the same page.
  if (!has_gpu_render_node())
    webkit_settings_set_hardware_acceleration_policy(settings.get(),
                                                     WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
  return settings;
}

constexpr int kMaxReloads = 3;

void on_web_process_terminated(WebKitWebView* view, WebKitWebProcessTerminationReason reason,
                               gpointer) {
  if (reason == WEBKIT_WEB_PROCESS_TERMINATED_BY_API) return;
  const char* why = reason == WEBKIT_WEB_PROCESS_CRASHED ? "crashed" : "ran out of memory";
  // A page that brings its process down every time would otherwise reload forever.
  int reloads = GPOINTER_TO_INT(g_object_get_data(G_OBJECT(view), "vorna-reloads"));
  if (reloads >= kMaxReloads) {
    std::fprintf(stderr, "the web view's process %s again; the page is not reloaded\n", why);
    return;
  }
  g_object_set_data(G_OBJECT(view), "vorna-reloads", GINT_TO_POINTER(reloads + 1));
  std::fprintf(stderr, "the web view's process %s; reloading the page\n", why);
  webkit_web_view_reload(view);
}

}  // namespace

WebKitWebView* create_web_view(SchemeHost& host, const std::string& page_script) {
  auto context = create_context(host);
  auto content = create_content(host, page_script);
  auto settings = create_settings();
  auto* view = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", context.get(),
                                            "user-content-manager", content.get(), "settings",
                                            settings.get(), nullptr));
  g_signal_connect(view, "web-process-terminated", G_CALLBACK(on_web_process_terminated), nullptr);
  return view;
}

std::string app_page_uri(std::string_view page) {
  while (!page.empty() && page.front() == '/') page.remove_prefix(1);
  return std::string(kAppOrigin) + "/" + std::string(page);
}

}  // namespace vorna::platform::gtk
