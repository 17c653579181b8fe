#pragma once
// The uploaded images the pages show through the asset address, for the desktop scheme and the
// headless route alike. Only image files are handed out (judged by their bytes, not their
// names), only from the application folder and the program's folder, never from the local data
// folder where the per-user key lives, and never through a link that leads out of those.
#include <filesystem>
#include <string>
#include <string_view>

#include "bridge/message.h"

namespace vorna::services::fs_ops {

struct AssetDirs {
  std::filesystem::path app_dir;       // uploads live here
  std::filesystem::path resource_dir;  // the program's own folder
  std::filesystem::path local_dir;     // never served, even where it lies inside app_dir
};

struct AssetReply {
  int status = 200;
  std::string content_type;  // the image's type; text/plain for a refusal
  std::string body;
};

// The largest image served; a bigger file is refused.
inline constexpr std::size_t kMaxAssetBytes = 64 * 1024 * 1024;

// Answers "<percent-encoded absolute path>" (anything from "?" or "#" on is left out): 400 for a
// malformed path, 403 outside the scope or for a file that is not an image, 404 for a missing
// file, 413 for one larger than kMaxAssetBytes.
AssetReply read_asset(std::string_view encoded_path, const AssetDirs& dirs);

// The headers of every asset answer besides its type: the type may not be second-guessed, and
// the answer can run nothing should it be opened as a document.
bridge::Headers asset_headers();

}  // namespace vorna::services::fs_ops
