/*
 * Answers each image command with an error reply: the five names in the list get a message of
 * their own, other names the usual not-found text.
 */
#include "services/image/image_service.h"

namespace vorna::services {

bridge::Reply ImageService::call(std::string_view command, const bridge::Call&) {
  for (std::string_view known : {"new", "from_bytes", "from_path", "rgba", "size"})
    if (command == known)
      return bridge::Reply::error("Command plugin:image|" + std::string(command) +
                                  " is not supported by this host: it keeps no image resources");
  return bridge::Reply::error("Command plugin:image|" + std::string(command) + " not found");
}

}  // namespace vorna::services
