/*
 * Passes the sheet a page asks for to the platform layer and answers null; it starts no print
 * itself.
 */
#include "services/print/print_service.h"

#include <string>

#include "app/host_env.h"
#include "platform/platform.h"
#include "services/print/print_page.h"

namespace vorna::services {

bridge::Reply PrintService::call(std::string_view command, const bridge::Call& call) {
  if (command == "page_setup") {
    // Read before the platform check, so bad arguments are reported even where there is no window.
    const platform::PrintPage page = print::read_print_page(call.args);
    if (!call.env.platform) throw bridge::CommandError("there is no window to print from");
    call.env.platform->set_print_page(page);
    return bridge::Reply::null();
  }
  return bridge::Reply::error("Command plugin:print|" + std::string(command) + " not found");
}

}  // namespace vorna::services
