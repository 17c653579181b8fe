#pragma once
// The desktop window as the rest of the host sees it. The Linux form lives in gtk/; another
// platform adds its own implementation beside it without touching the services.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/host_env.h"
#include "platform/platform.h"

namespace vorna::bridge {
class Bridge;
}
namespace vorna::pages {
struct Site;
}

namespace vorna::platform {

struct DesktopSetup {
  HostEnv& env;
  bridge::Bridge& bridge;
  const pages::Site& pages;
  std::string invoke_key;
  // The test host's options: the page opened at start instead of the configured one, and the
  // PDF that the print dialog starts out writing to.
  std::string start_path;
  std::optional<std::filesystem::path> print_to_file;
};

class Desktop : public AppControl {
 public:
  // Creates the main window from the configuration, runs the event loop on the calling (main)
  // thread and answers the exit code once an exit or restart was requested.
  virtual int run(const DesktopSetup& setup) = 0;
  virtual bool restart_requested() const = 0;
  // Dialogs, window queries and the desktop's handlers, for the services.
  virtual Platform& platform() = 0;
};

// The window of the platform the program is built for; each desktop layer (gtk/, ...) defines
// it, and the program's entry hands it to run().
std::unique_ptr<Desktop> create_desktop();
using DesktopFactory = std::unique_ptr<Desktop> (*)();

// The host's page script, injected into every page of the window: it installs the bridge and
// the link interception. `config_json` replaces the placeholder the script carries.
std::string page_script(const std::string& config_json);

}  // namespace vorna::platform
