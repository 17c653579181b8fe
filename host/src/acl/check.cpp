/*
 * Decides whether a sender may issue a command, by a binary search of the compiled table followed
 * by a test of the sender's origin and window label.
 */
#include "acl/check.hpp"

#include <algorithm>

namespace vorna::acl {
namespace {

bool sender_allowed(const Permission& permission, const Sender& sender) {
  if (permission.local_only && !sender.local) return false;
  return std::ranges::find(permission.windows, sender.window) != permission.windows.end();
}

std::string refusal(std::string_view command) {
  constexpr std::string_view kPrefix = "Command ";
  constexpr std::string_view kSuffix = " not allowed by ACL";
  std::string text;
  text.reserve(kPrefix.size() + command.size() + kSuffix.size());
  text.append(kPrefix).append(command).append(kSuffix);
  return text;
}

}  // namespace

std::variant<const Permission*, std::string> check(std::string_view command, const Sender& sender) {
  const auto table = permissions();
  // Needs the table sorted by command. The result is only the first entry not less than the name,
  // hence the equality test below.
  const auto found = std::ranges::lower_bound(table, command, {}, &Permission::command);
  if (found != table.end() && found->command == command && sender_allowed(*found, sender)) {
    return &*found;
  }
  // An unknown command and a refused sender get the same text.
  return refusal(command);
}

}  // namespace vorna::acl
