#pragma once
// What the services may use of the running host.
#include <atomic>
#include <filesystem>
#include <string>

#include "config/app_config.h"

namespace vorna::events {
class EventHub;
}
namespace vorna::runtime {
class AsyncRuntime;
}
namespace vorna::platform {
class Platform;
}

namespace vorna {

struct HostPaths {
  std::filesystem::path app_dir;       // database, settings file, uploads
  std::filesystem::path local_dir;     // machine-local data: the HTTP client's cookie jar
  std::filesystem::path resource_dir;  // the program's own folder
  std::filesystem::path executable;
};

// Ends or restarts the application in an orderly way; callable from any thread.
class AppControl {
 public:
  virtual ~AppControl() = default;
  virtual void request_exit(int code) = 0;
  virtual void request_restart() = 0;
};

struct HostEnv {
  const config::AppConfig& config;
  HostPaths paths;
  events::EventHub& events;
  runtime::AsyncRuntime& runtime;
  AppControl* control = nullptr;           // set by the running mode before any command runs
  platform::Platform* platform = nullptr;  // dialogs, window, opener of the running mode
  bool headless = false;
};

}  // namespace vorna
