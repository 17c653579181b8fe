/*
 * Turns the dialog commands into calls on the platform layer: the arguments become a request, the
 * platform shows it, and the choice goes back as JSON text. Only paths are answered; no file is
 * opened or written here.
 */
#include "services/dialog/dialog_service.h"

#include "app/host_env.h"
#include "services/dialog/dialog_options.h"

namespace vorna::services {
namespace {

platform::Platform& platform_of(const bridge::Call& call) {
  if (!call.env.platform) throw bridge::CommandError("no dialog can be shown now");
  return *call.env.platform;
}

}  // namespace

bridge::Reply DialogService::call(std::string_view command, const bridge::Call& call) {
  using bridge::Json;
  if (command == "open") {
    platform::OpenDialog request = dialog::open_request(call.args);
    auto paths = platform_of(call).open_dialog(request);
    // An empty list counts as cancelled too, which also keeps front() below from running on no
    // elements.
    if (!paths || paths->empty()) return bridge::Reply::null();
    // With multiple set, even a single choice is answered as an array, ["/a.png"]; otherwise it is
    // the bare string "/a.png".
    Json answer = request.multiple ? Json(*paths) : Json(paths->front());
    return bridge::Reply::json_text(answer.dump());
  }
  if (command == "save") {
    platform::SaveDialog request = dialog::save_request(call.args);
    auto path = platform_of(call).save_dialog(request);
    if (!path) return bridge::Reply::null();
    return bridge::Reply::json_text(Json(*path).dump());
  }
  if (command == "message") {
    platform_of(call).message_box(dialog::message_request(call.args));
    return bridge::Reply::null();
  }
  return bridge::Reply::error("Command plugin:dialog|" + std::string(command) + " not found");
}

}  // namespace vorna::services
