#pragma once
#include "bridge/bridge.h"

namespace vorna {

// The host's own commands (no permission entry; the check lets them through).
std::map<std::string, bridge::OwnCommand, std::less<>> own_commands();

}  // namespace vorna
