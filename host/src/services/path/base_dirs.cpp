#include "services/path/base_dirs.h"

#include <cstdlib>
#include <string>

#include "app/host_env.h"
#include "services/path/user_dirs.h"

namespace vorna::services::path_ops {
namespace {

namespace fs = std::filesystem;

fs::path home_dir() {
  const char* home = std::getenv("HOME");
  return home && *home ? fs::path(home) : fs::temp_directory_path();
}

// An XDG base folder: the variable when it holds an absolute path, else the default below home.
fs::path xdg(const char* variable, const char* fallback) {
  const char* value = std::getenv(variable);
  if (value && *value && fs::path(value).is_absolute()) return value;
  return home_dir() / fallback;
}

}  // namespace

std::optional<fs::path> base_directory(std::int64_t number, const HostEnv& env) {
  const HostPaths& paths = env.paths;
  const fs::path config_home = xdg("XDG_CONFIG_HOME", ".config");
  switch (static_cast<BaseDir>(number)) {
    case BaseDir::audio:
      return user_dir("MUSIC", home_dir(), config_home);
    case BaseDir::cache:
      return xdg("XDG_CACHE_HOME", ".cache");
    case BaseDir::config:
      return config_home;
    case BaseDir::data:
    case BaseDir::local_data:
      return xdg("XDG_DATA_HOME", ".local/share");
    case BaseDir::document:
      return user_dir("DOCUMENTS", home_dir(), config_home);
    case BaseDir::download:
      return user_dir("DOWNLOAD", home_dir(), config_home);
    case BaseDir::picture:
      return user_dir("PICTURES", home_dir(), config_home);
    case BaseDir::public_share:
      return user_dir("PUBLICSHARE", home_dir(), config_home);
    case BaseDir::video:
      return user_dir("VIDEOS", home_dir(), config_home);
    case BaseDir::resource:
      return paths.resource_dir;
    case BaseDir::temp:
      return fs::temp_directory_path();
    case BaseDir::app_config:
    case BaseDir::app_data:
      return paths.app_dir;
    case BaseDir::app_local_data:
      return paths.local_dir;
    case BaseDir::app_cache:
      return xdg("XDG_CACHE_HOME", ".cache") / std::string(env.config.identity.identifier);
    case BaseDir::desktop:
      return user_dir("DESKTOP", home_dir(), config_home);
    case BaseDir::home:
      return home_dir();
    case BaseDir::runtime: {
      const char* value = std::getenv("XDG_RUNTIME_DIR");
      if (value && *value && fs::path(value).is_absolute()) return fs::path(value);
      return std::nullopt;
    }
    case BaseDir::templates:
      return user_dir("TEMPLATES", home_dir(), config_home);
  }
  return std::nullopt;
}

}  // namespace vorna::services::path_ops
