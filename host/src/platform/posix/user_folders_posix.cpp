// The XDG forms: the base folders from their environment variables (absolute values only, as
// the XDG rules say), with the defaults below home; the well-known folders from user-dirs.dirs.
#include <cstdlib>
#include <string>

#include "platform/posix/user_dirs.h"
#include "platform/user_folders.h"

namespace vorna::platform {
namespace {

namespace fs = std::filesystem;

// An unset and an empty HOME are treated alike: the temporary folder stands in, so the paths built
// on it stay absolute.
fs::path home_dir() {
  const char* home = std::getenv("HOME");
  return home && *home ? fs::path(home) : fs::temp_directory_path();
}

// A relative value counts as unset, since it would otherwise depend on the current folder.
std::optional<fs::path> absolute_variable(const char* variable) {
  const char* value = std::getenv(variable);
  if (value && *value && fs::path(value).is_absolute()) return fs::path(value);
  return std::nullopt;
}

// With HOME=/home/a and XDG_CACHE_HOME unset or relative, the fallback ".cache" gives
// /home/a/.cache.
fs::path xdg(const char* variable, const char* fallback) {
  return absolute_variable(variable).value_or(home_dir() / fallback);
}

// The configuration folder is passed along because user-dirs.dirs is looked up there, so
// XDG_CONFIG_HOME also decides which file is read.
fs::path well_known(std::string_view name) {
  return posix::user_dir(name, home_dir(), xdg("XDG_CONFIG_HOME", ".config"));
}

}  // namespace

std::optional<fs::path> user_folder(UserFolder folder) {
  switch (folder) {
    case UserFolder::home:
      return home_dir();
    case UserFolder::config:
      return xdg("XDG_CONFIG_HOME", ".config");
    case UserFolder::data:
      return xdg("XDG_DATA_HOME", ".local/share");
    case UserFolder::cache:
      return xdg("XDG_CACHE_HOME", ".cache");
    case UserFolder::runtime:
      // The one base folder without a default below home: callers must handle nullopt.
      return absolute_variable("XDG_RUNTIME_DIR");
    case UserFolder::desktop:
      return well_known("DESKTOP");
    case UserFolder::documents:
      return well_known("DOCUMENTS");
    case UserFolder::downloads:
      return well_known("DOWNLOAD");
    case UserFolder::music:
      return well_known("MUSIC");
    case UserFolder::pictures:
      return well_known("PICTURES");
    case UserFolder::public_share:
      return well_known("PUBLICSHARE");
    case UserFolder::templates:
      return well_known("TEMPLATES");
    case UserFolder::videos:
      return well_known("VIDEOS");
  }
  // Reached only for a value outside the enumerators. The switch has no default label, so
  // compilers can warn when a new folder lacks its case.
  return std::nullopt;
}

AppFolders app_folders(std::string_view identifier) {
  const std::string id(identifier);
  // Only computes the paths; neither folder is created here.
  return AppFolders{xdg("XDG_CONFIG_HOME", ".config") / id,
                    xdg("XDG_DATA_HOME", ".local/share") / id};
}

}  // namespace vorna::platform
