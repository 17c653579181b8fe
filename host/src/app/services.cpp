#include "app/services.h"

#include <memory>

#include "bridge/bridge.h"
#include "services/app/app_service.h"
#include "services/event/event_service.h"
#include "services/sql/sql_service.h"
#include "services/unimplemented_service.h"

namespace vorna {

void register_services(bridge::Bridge& bridge, HostEnv& env, const Options& options) {
  (void)env;
  (void)options;
  using services::UnimplementedService;
  // The fixed order of the nine services; each registration name is the service part of the
  // names of its commands.
  for (const char* name : {"single-instance", "sql", "http", "updater", "process", "dialog", "fs",
                           "store", "opener"}) {
    if (std::string_view(name) == "sql")
      bridge.register_service(std::make_unique<services::SqlService>(env));
    else
      bridge.register_service(std::make_unique<UnimplementedService>(name));
  }
  // The shell's built-in services.
  bridge.register_service(std::make_unique<services::AppService>());
  bridge.register_service(std::make_unique<services::EventService>());
  for (const char* name : {"path", "resources", "image", "window", "webview"})
    bridge.register_service(std::make_unique<UnimplementedService>(name));
}

}  // namespace vorna
