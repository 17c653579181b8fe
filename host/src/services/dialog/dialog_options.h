#pragma once
// The dialogs' arguments as the pages send them, checked and turned into platform requests.
#include "bridge/args.h"
#include "platform/platform.h"

namespace vorna::services::dialog {

// `options` {directory, multiple, filters [{name, extensions}], title, defaultPath}; absent
// means the defaults.
platform::OpenDialog open_request(const bridge::Args& args);
// `options` {title, defaultPath, filters}.
platform::SaveDialog save_request(const bridge::Args& args);
// `message`, and optionally `title`, `kind` ("info", "warning", "error") and `okButtonLabel`.
platform::MessageBox message_request(const bridge::Args& args);

}  // namespace vorna::services::dialog
