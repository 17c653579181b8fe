/*
 * Turns the exit and restart commands into requests to the application's control object; nothing
 * here ends the process directly, and each request is followed by a normal null reply.
 */
#include "services/process/process_service.h"

#include "app/host_env.h"

namespace vorna::services {

bridge::Reply ProcessService::call(std::string_view command, const bridge::Call& call) {
  AppControl* control = call.env.control;
  if (command == "exit") {
    // A missing code means 0. The range is checked on the 64-bit value, so the narrowing to int
    // below can't change it.
    std::int64_t code = call.args.opt_integer("code").value_or(0);
    // The system keeps only the low byte: 256 would end "successfully".
    if (code < 0 || code > 255) call.args.fail("code", "an exit code is from 0 to 255");
    if (!control) throw bridge::CommandError("the application is not running");
    control->request_exit(static_cast<int>(code));
    return bridge::Reply::null();
  }
  if (command == "restart") {
    if (!control) throw bridge::CommandError("the application is not running");
    control->request_restart();
    return bridge::Reply::null();
  }
  return bridge::Reply::error("Command plugin:process|" + std::string(command) + " not found");
}

}  // namespace vorna::services
