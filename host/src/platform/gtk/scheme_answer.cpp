/*
 * Builds plain-text scheme answers and recognises addresses under the application's origin.
 */
#include "platform/gtk/scheme_answer.h"

namespace vorna::platform::gtk {

SchemeAnswer plain_answer(int status, std::string text) {
  return SchemeAnswer{
      status,
      "text/plain; charset=utf-8",
      {{"Access-Control-Allow-Origin", std::string(kAppOrigin)}, {"Cache-Control", "no-store"}},
      std::move(text)};
}

bool is_app_page(std::string_view uri) {
  return uri.size() > kAppOrigin.size() && uri.substr(0, kAppOrigin.size()) == kAppOrigin &&
         uri[kAppOrigin.size()] == '/';
}

}  // namespace vorna::platform::gtk
