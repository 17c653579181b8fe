#pragma once
#include "app/options.h"
#include "platform/desktop.h"

namespace vorna {

// Builds the application in its fixed order and runs it until it exits; answers the exit code.
// `create_desktop` makes the desktop window of the platform the program is built for.
int run(const Options& options, platform::DesktopFactory create_desktop);

}  // namespace vorna
