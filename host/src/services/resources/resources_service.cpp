/*
 * Knows one command, "close", and answers it with an error whatever the number is.
 */
#include "services/resources/resources_service.h"

namespace vorna::services {

bridge::Reply ResourcesService::call(std::string_view command, const bridge::Call& call) {
  if (command == "close") {
    std::int64_t rid = call.args.integer("rid");
    // 4294967295 still passes and gets the reply below; 4294967296 is refused as out of range.
    if (rid < 0 || rid > UINT32_MAX) call.args.fail("rid", "out of range");
    return bridge::Reply::error("no resource is open under rid " + std::to_string(rid));
  }
  return bridge::Reply::error("Command plugin:resources|" + std::string(command) + " not found");
}

}  // namespace vorna::services
