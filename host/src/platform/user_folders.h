#pragma once
// The user's own folders as this desktop names them: home, the per-user configuration, data,
// cache and runtime folders, and the well-known ones (Downloads, Documents, ...). Each call
// looks at the environment as it is then.
#include <filesystem>
#include <optional>
#include <string_view>

namespace vorna::platform {

enum class UserFolder {
  home,
  config,  // per-user settings
  data,    // per-user data kept on this machine
  cache,
  runtime,  // only while the session has one
  desktop,
  documents,
  downloads,
  music,
  pictures,
  public_share,
  templates,
  videos,
};

// The folder, or nullopt when this system has none (no runtime folder outside a session).
std::optional<std::filesystem::path> user_folder(UserFolder folder);

// The application's folders, named after its identifier: the roaming one (database, settings,
// uploads) and the machine-local one (the HTTP client's cookie jar, the web view's storage).
struct AppFolders {
  std::filesystem::path app_dir;
  std::filesystem::path local_dir;
};
AppFolders app_folders(std::string_view identifier);

}  // namespace vorna::platform
