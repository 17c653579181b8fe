#pragma once

#include <span>
#include <string_view>

namespace vorna::acl {

enum class ScopeKind { none, url, path };

// The values a command may touch. The service checks them (scope.hpp) before it acts; there are
// no deny entries, a value is allowed when it matches one pattern.
struct Scope {
  ScopeKind kind = ScopeKind::none;
  std::span<const std::string_view> patterns;
};

// One entry of the compiled table. Entries live in read-only storage for the whole run.
struct Permission {
  std::string_view command;                   // full name, "plugin:<service>|<command>"
  bool local_only = true;                     // accepted only from the application's own pages
  std::span<const std::string_view> windows;  // labels of the windows that may send it
  Scope scope;
};

// Every permitted command, sorted by `command` (generated at build time).
std::span<const Permission> permissions();

// The scope that applies to a service as a whole; kind none when the service has none.
Scope global_scope(std::string_view service);

}  // namespace vorna::acl
