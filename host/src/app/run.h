#pragma once
#include "app/options.h"

namespace vorna {

// Builds the application in its fixed order and runs it until it exits; answers the exit code.
int run(const Options& options);

}  // namespace vorna
