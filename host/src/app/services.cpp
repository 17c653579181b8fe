/*
 * Creates the host's services and hands each one over to the bridge, which owns it from then on.
 * The bridge searches its services from the front and runs their exit steps from the back, so the
 * place of a line here also decides when that service is shut down.
 */
#include "app/services.h"

#include <memory>

#include "bridge/bridge.h"
#include "services/app/app_service.h"
#include "services/dialog/dialog_service.h"
#include "services/event/event_service.h"
#include "services/fs/fs_service.h"
#include "services/http/http_service.h"
#include "services/image/image_service.h"
#include "services/opener/opener_service.h"
#include "services/path/path_service.h"
#include "services/print/print_service.h"
#include "services/process/process_service.h"
#include "services/resources/resources_service.h"
#include "services/single_instance/single_instance_service.h"
#include "services/sql/sql_service.h"
#include "services/store/store_service.h"
#include "services/updater/updater_service.h"
#include "services/webview/webview_service.h"
#include "services/window/window_service.h"

namespace vorna {

void register_services(bridge::Bridge& bridge, HostEnv& env, const Options& options) {
  using namespace services;
  // The nine services in their fixed order; each registration name is the service part of
  // the names of its commands.
  bridge.register_service(std::make_unique<SingleInstanceService>(env, options.args));
  // Being second, this service has its exit step next to last; only the single-instance service,
  // registered before it, ends later.
  bridge.register_service(std::make_unique<SqlService>(env));
  bridge.register_service(std::make_unique<HttpService>(env));
  bridge.register_service(std::make_unique<UpdaterService>(env));
  // A service built without env still gets it with each command, through Call::env.
  bridge.register_service(std::make_unique<ProcessService>());
  bridge.register_service(std::make_unique<DialogService>());
  bridge.register_service(std::make_unique<FsService>(env));
  // Its exit step runs before that of the SQL service, which was registered earlier.
  bridge.register_service(std::make_unique<StoreService>(env));
  bridge.register_service(std::make_unique<OpenerService>());
  // The shell's built-in services.
  bridge.register_service(std::make_unique<AppService>());
  bridge.register_service(std::make_unique<EventService>());
  bridge.register_service(std::make_unique<PathService>(env));
  bridge.register_service(std::make_unique<ResourcesService>());
  bridge.register_service(std::make_unique<ImageService>());
  bridge.register_service(std::make_unique<WindowService>());
  bridge.register_service(std::make_unique<WebviewService>());
  // Registered last, so its exit step is the first to run.
  bridge.register_service(std::make_unique<PrintService>());
}

}  // namespace vorna
