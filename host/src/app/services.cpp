#include "app/services.h"

#include <memory>

#include "bridge/bridge.h"
#include "services/app/app_service.h"
#include "services/dialog/dialog_service.h"
#include "services/image/image_service.h"
#include "services/opener/opener_service.h"
#include "services/process/process_service.h"
#include "services/resources/resources_service.h"
#include "services/single_instance/single_instance_service.h"
#include "services/webview/webview_service.h"
#include "services/window/window_service.h"
#include "services/event/event_service.h"
#include "services/fs/fs_service.h"
#include "services/http/http_service.h"
#include "services/path/path_service.h"
#include "services/sql/sql_service.h"
#include "services/store/store_service.h"
#include "services/updater/updater_service.h"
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
    else if (std::string_view(name) == "fs")
      bridge.register_service(std::make_unique<services::FsService>(env));
    else if (std::string_view(name) == "store")
      bridge.register_service(std::make_unique<services::StoreService>(env));
    else if (std::string_view(name) == "single-instance")
      bridge.register_service(std::make_unique<services::SingleInstanceService>(env, options.args));
    else if (std::string_view(name) == "process")
      bridge.register_service(std::make_unique<services::ProcessService>());
    else if (std::string_view(name) == "dialog")
      bridge.register_service(std::make_unique<services::DialogService>());
    else if (std::string_view(name) == "opener")
      bridge.register_service(std::make_unique<services::OpenerService>());
    else if (std::string_view(name) == "http")
      bridge.register_service(std::make_unique<services::HttpService>(env));
    else if (std::string_view(name) == "updater")
      bridge.register_service(std::make_unique<services::UpdaterService>(env));
    else
      bridge.register_service(std::make_unique<UnimplementedService>(name));
  }
  // The shell's built-in services.
  bridge.register_service(std::make_unique<services::AppService>());
  bridge.register_service(std::make_unique<services::EventService>());
  bridge.register_service(std::make_unique<services::PathService>(env));
  bridge.register_service(std::make_unique<services::ResourcesService>());
  bridge.register_service(std::make_unique<services::ImageService>());
  bridge.register_service(std::make_unique<services::WindowService>());
  bridge.register_service(std::make_unique<services::WebviewService>());
}

}  // namespace vorna
