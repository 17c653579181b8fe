#pragma once
// The asset scheme: the user's uploaded images served to the pages, by the same rules as the
// headless route (images only, by their bytes; never the local data folder; no way out through
// a link).
#include <string_view>

#include "platform/gtk/scheme_answer.h"
#include "services/fs/asset_file.h"

namespace vorna::platform::gtk {

// The answer to "/<percent-encoded absolute path>": the image's bytes with its type, or the
// refusal (400 malformed, 403 outside the scope or not an image, 404 missing).
SchemeAnswer asset_answer(std::string_view path, const services::fs_ops::AssetDirs& dirs);

}  // namespace vorna::platform::gtk
