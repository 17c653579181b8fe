#pragma once
// The window's three schemes (pages, bridge, assets) and the bridge's message channel, wired to
// the host: requests are answered on the runtime and finished back on the main thread.
#include <webkit2/webkit2.h>

#include <string>

#include "app/host_env.h"

namespace vorna::bridge {
class Bridge;
}
namespace vorna::pages {
struct Site;
}

namespace vorna::platform::gtk {

struct SchemeHost {
  HostEnv& env;
  bridge::Bridge& bridge;
  const pages::Site& pages;
  std::string key;
  WebKitWebView* view = nullptr;  // the main window's view, once it exists (main thread only)
  // Writes a line to stderr as each page file and bridge call is asked for and as each bridge
  // answer is handed to the page, for measuring start-up from outside (VORNA_TRACE_BRIDGE=1);
  // off for users.
  bool trace_bridge = false;
};

// Registers the schemes with the context and marks them secure and CORS-enabled (the pages'
// scheme also local), so storage, crypto.subtle and the bridge's cross-origin fetch work.
// `host` must outlive the context's use of the handlers.
void register_schemes(WebKitWebContext* context, SchemeHost& host);

// The bridge's fallback transport: the "vornaIpc" message handler, answering with a reply.
void register_message_channel(WebKitUserContentManager* manager, SchemeHost& host);

}  // namespace vorna::platform::gtk
