/*
 * Answers the window's custom schemes and the bridge's message channel. A handler reads what it
 * needs from WebKit on the main thread, lets the runtime do the slow work, and posts the result
 * back, where finish or return_text hands it to WebKit. Bridge requests and channel messages that
 * are settled without a call are answered at once, with no trip through the runtime. The handlers
 * share one SchemeHost through a raw pointer, and its key and view are read only on the main
 * thread.
 */
#include "platform/gtk/schemes.h"

#include <libsoup/soup.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "bridge/bridge.h"
#include "pages/site.h"
#include "platform/gtk/asset_lookup.h"
#include "platform/gtk/gobject_ref.h"
#include "platform/gtk/ipc_exchange.h"
#include "platform/gtk/main_thread.h"
#include "runtime/async_runtime.h"

namespace vorna::platform::gtk {
namespace {

using RequestRef = Ref<WebKitURISchemeRequest>;

bridge::Headers request_headers(WebKitURISchemeRequest* request) {
  bridge::Headers headers;
  SoupMessageHeaders* soup = webkit_uri_scheme_request_get_http_headers(request);
  if (!soup) return headers;
  // The callback is a plain C function pointer, so the lambda captures nothing and reaches the map
  // through the user data.
  soup_message_headers_foreach(
      soup,
      [](const char* name, const char* value, gpointer out) {
        static_cast<bridge::Headers*>(out)->emplace(name, value);
      },
      &headers);
  return headers;
}

std::string request_body(WebKitURISchemeRequest* request) {
  std::string body;
  // The call hands over a reference, which adopt releases at the end; a request without a body
  // gives null and so an empty string.
  auto stream = Ref<GInputStream>::adopt(webkit_uri_scheme_request_get_http_body(request));
  if (!stream) return body;
  char buffer[64 * 1024];
  for (;;) {
    // A read may return fewer bytes than asked for, so exactly n bytes are appended each time
    // round; 0 marks the end of the stream.
    gssize n = g_input_stream_read(stream.get(), buffer, sizeof buffer, nullptr, nullptr);
    if (n <= 0) break;
    body.append(buffer, static_cast<std::size_t>(n));
  }
  return body;
}

// Cuts the parameters off: "text/plain; charset=utf-8" gives "text/plain". Without a semicolon
// find returns npos and substr keeps the whole text. The result points into the argument, which
// must outlive it.
std::string_view mime_of(std::string_view content_type) {
  auto end = content_type.find(';');
  auto mime = content_type.substr(0, end);
  while (!mime.empty() && mime.back() == ' ') mime.remove_suffix(1);
  return mime;
}

// Must run on the main thread. It consumes the answer and completes the request, so it is called
// once per request.
void finish(WebKitURISchemeRequest* request, SchemeAnswer answer) {
  auto size = static_cast<gsize>(answer.body.size());
  // The body moves to the heap so that GBytes can refer to it without a copy; the free function
  // deletes the string when the last reference to the bytes goes.
  auto owned = std::make_unique<std::string>(std::move(answer.body));
  // Taken from the moved string, not from answer.body: a short string keeps its characters inside
  // the object, so a pointer taken before the move would not stay valid.
  const char* data = owned->data();
  auto bytes = Ref<GBytes>::adopt(g_bytes_new_with_free_func(
      data, size, [](gpointer p) { std::unique_ptr<std::string>(static_cast<std::string*>(p)); },
      owned.release()));
  auto stream = Ref<GInputStream>::adopt(g_memory_input_stream_new_from_bytes(bytes.get()));
  auto response = Ref<WebKitURISchemeResponse>::adopt(
      webkit_uri_scheme_response_new(stream.get(), static_cast<gint64>(size)));
  webkit_uri_scheme_response_set_status(response.get(), static_cast<guint>(answer.status), nullptr);
  // WebKit's content type takes the bare type, while the full value with its charset goes into the
  // Content-Type header below.
  std::string mime(mime_of(answer.content_type));
  if (!mime.empty()) webkit_uri_scheme_response_set_content_type(response.get(), mime.c_str());
  // The response takes over the header set.
  SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
  if (!answer.content_type.empty())
    soup_message_headers_replace(headers, "Content-Type", answer.content_type.c_str());
  // Replace drops an earlier value of the same name, so the last one wins, and a Content-Type
  // among these headers would override the one set above.
  for (const auto& [name, value] : answer.headers)
    soup_message_headers_replace(headers, name.c_str(), value.c_str());
  webkit_uri_scheme_response_set_http_headers(response.get(), headers);
  webkit_uri_scheme_request_finish_with_response(request, response.get());
}

// Runs the work on the runtime and finishes the request with its answer on the main thread, where
// the last reference to the request is dropped too.
void answer_later(SchemeHost& host, WebKitURISchemeRequest* request,
                  std::function<SchemeAnswer()> work) {
  // The callback only borrows the request, so a reference is retained for the time after it
  // returns. Both lambdas are mutable because they move their captures onwards.
  host.env.runtime.spawn([request = RequestRef::retain(request), work = std::move(work)]() mutable {
    SchemeAnswer answer = work();
    post_to_main([request = std::move(request), answer = std::move(answer)]() mutable {
      finish(request.get(), std::move(answer));
    });
  });
}

// Gives an empty string while there is no view or it has no address yet; is_app_page answers false
// for that.
std::string view_uri(const SchemeHost& host) {
  const char* uri = host.view ? webkit_web_view_get_uri(host.view) : nullptr;
  return uri ? uri : "";
}

void serve_page(WebKitURISchemeRequest* request, gpointer data) {
  auto& host = *static_cast<SchemeHost*>(data);
  std::string path = webkit_uri_scheme_request_get_path(request);
  // Traced here because the path is moved into the work below.
  if (host.trace_bridge) std::fprintf(stderr, "page: asked %s\n", path.c_str());
  // The work refers only to what outlives the window: the tables and the configuration.
  answer_later(
      host, request,
      [&site = host.pages, policy = host.env.config.security_policy, path = std::move(path)] {
        pages::Response page = pages::serve(site, path, policy);
        SchemeAnswer answer{page.status,
                            std::move(page.content_type),
                            {{"Access-Control-Allow-Origin", std::string(kAppOrigin)},
                             {"Cache-Control", "no-cache"}},
                            std::move(page.body)};
        if (page.policy) answer.headers.emplace("Content-Security-Policy", std::move(*page.policy));
        return answer;
      });
}

void serve_bridge(WebKitURISchemeRequest* request, gpointer data) {
  auto& host = *static_cast<SchemeHost*>(data);
  const char* method = webkit_uri_scheme_request_get_http_method(request);
  bridge::Headers headers = request_headers(request);
  IpcOutcome outcome =
      ipc_request(IpcIncoming{method ? method : "GET", webkit_uri_scheme_request_get_path(request),
                              headers, request_body(request), sent_by_app(headers, view_uri(host))},
                  host.key);
  // The outcome is either a finished answer, sent right away, or a call for the bridge to run.
  if (auto* answer = std::get_if<SchemeAnswer>(&outcome)) {
    finish(request, std::move(*answer));
    return;
  }
  auto call = std::get<bridge::Request>(std::move(outcome));
  if (host.trace_bridge) std::fprintf(stderr, "bridge: asked %s\n", call.command.c_str());
  // A copy, since the call itself moves into the work. It doubles as the switch for the closing
  // trace line: empty means tracing is off.
  std::string traced = host.trace_bridge ? call.command : std::string();
  host.env.runtime.spawn([request = RequestRef::retain(request), &bridge = host.bridge,
                          call = std::move(call), traced = std::move(traced)]() mutable {
    SchemeAnswer answer = ipc_answer(bridge.invoke(call));
    post_to_main([request = std::move(request), answer = std::move(answer),
                  traced = std::move(traced)]() mutable {
      finish(request.get(), std::move(answer));
      // Written after finish, so that the line marks the moment the answer has been handed over.
      if (!traced.empty()) std::fprintf(stderr, "bridge: answered %s\n", traced.c_str());
    });
  });
}

void serve_asset(WebKitURISchemeRequest* request, gpointer data) {
  auto& host = *static_cast<SchemeHost*>(data);
  const HostPaths& paths = host.env.paths;
  const char* asked = webkit_uri_scheme_request_get_path(request);
  answer_later(
      host, request,
      [path = std::string(asked ? asked : ""),
       dirs = services::fs_ops::AssetDirs{paths.app_dir, paths.resource_dir, paths.local_dir}] {
        return asset_answer(path, dirs);
      });
}

void return_text(WebKitScriptMessageReply* reply, JSCContext* context, const std::string& text) {
  auto value = Ref<JSCValue>::adopt(jsc_value_new_string(context, text.c_str()));
  webkit_script_message_reply_return_value(reply, value.get());
}

gboolean on_channel_message(WebKitUserContentManager*, JSCValue* value,
                            WebKitScriptMessageReply* reply, gpointer data) {
  auto& host = *static_cast<SchemeHost*>(data);
  JSCContext* context = jsc_value_get_context(value);
  std::string message;
  // Anything but a string leaves the message empty, and channel_request decides what to answer.
  if (jsc_value_is_string(value)) {
    auto text = Owned<char>::adopt(jsc_value_to_string(value));
    message = text ? text.get() : "";
  }
  ChannelOutcome outcome = channel_request(message, host.key, is_app_page(view_uri(host)));
  if (auto* text = std::get_if<std::string>(&outcome)) {
    return_text(reply, context, *text);
    // TRUE tells WebKit that the reply is taken care of, whether it was given already, as here, or
    // follows later from the posted job.
    return TRUE;
  }
  // Reply and context are borrowed from the signal, so both are retained until return_text has
  // used them on the main thread.
  host.env.runtime.spawn([&bridge = host.bridge,
                          call = std::get<bridge::Request>(std::move(outcome)),
                          reply = Ref<WebKitScriptMessageReply>::retain(reply),
                          context = Ref<JSCContext>::retain(context)]() mutable {
    std::string text = channel_reply(bridge.invoke(call));
    post_to_main([reply = std::move(reply), context = std::move(context), text = std::move(text)] {
      return_text(reply.get(), context.get(), text);
    });
  });
  return TRUE;
}

}  // namespace

void register_schemes(WebKitWebContext* context, SchemeHost& host) {
  struct Scheme {
    std::string_view name;
    WebKitURISchemeRequestCallback handler;
  };
  WebKitSecurityManager* security = webkit_web_context_get_security_manager(context);
  for (const Scheme& scheme : {Scheme{kAppScheme, serve_page}, Scheme{kIpcScheme, serve_bridge},
                               Scheme{kAssetScheme, serve_asset}}) {
    // A string_view does not promise a closing zero byte, which the C functions need.
    std::string name(scheme.name);
    // The host is passed without a destroy function, so the context never frees it.
    webkit_web_context_register_uri_scheme(context, name.c_str(), scheme.handler, &host, nullptr);
    webkit_security_manager_register_uri_scheme_as_secure(security, name.c_str());
    webkit_security_manager_register_uri_scheme_as_cors_enabled(security, name.c_str());
  }
}

void register_message_channel(WebKitUserContentManager* manager, SchemeHost& host) {
  // Connected before the handler is registered, so no message can arrive unheard. The part after
  // "::" must match the name registered below.
  g_signal_connect(manager, "script-message-with-reply-received::vornaIpc",
                   G_CALLBACK(on_channel_message), &host);
  webkit_user_content_manager_register_script_message_handler_with_reply(manager, "vornaIpc",
                                                                         nullptr);
}

}  // namespace vorna::platform::gtk
