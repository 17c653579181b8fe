#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "acl/permission.hpp"

namespace vorna::acl {

// Who sent a bridge command: the label of its window, and whether the page is one of the
// application's own (served from the embedded table) rather than a remote page.
struct Sender {
  std::string_view window;
  bool local = false;
};

// Looks a plugin command up in the compiled table and checks its sender. Answers the permission
// (never null) whose scope the service must then apply, or the refusal text
// "Command <name> not allowed by ACL" to reject the call with; a refused command must not reach
// its service.
//
// The host's own commands (names without the "plugin:" prefix, such as `greet`) are not in the
// table: the application declares no permissions for them, so the bridge routes them to the
// host's command handler before it asks here. Asked about one, this refuses it.
std::variant<const Permission*, std::string> check(std::string_view command, const Sender& sender);

}  // namespace vorna::acl
