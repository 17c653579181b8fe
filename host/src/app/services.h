#pragma once
#include "app/options.h"

namespace vorna {
struct HostEnv;
namespace bridge {
class Bridge;
}

// Registers the nine services in their fixed order, then the shell's built-in services.
void register_services(bridge::Bridge& bridge, HostEnv& env, const Options& options);

}  // namespace vorna
