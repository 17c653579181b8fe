#pragma once
// The host's configuration, compiled into the program. Nothing here is read at run time.
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace vorna::config {

struct Identity {
  std::string_view product_name;
  std::string_view version;
  std::string_view identifier;
  std::string_view package_name;
  std::string_view authors;
  std::string_view description;
};

struct WindowConfig {
  std::string_view label;
  std::string_view page;
  std::string_view title;
  int width;
  int height;
  int min_width;
  int min_height;
};

struct UpdaterConfig {
  std::string_view endpoint;  // https://<maker>/update.json
  std::string_view pubkey;    // base64 of a two-line minisign public-key file
  std::string_view install_mode;
  std::string_view extra_ca_file;  // empty: the system's certificate store only
};

struct AppConfig {
  Identity identity;
  WindowConfig window;
  std::string_view security_policy;
  std::span<const std::string_view> asset_scope;
  UpdaterConfig updater;
  std::string_view sms_origin;  // the SMS gateway's web panel, as the HTTP client's scope holds it
  std::span<const std::uint8_t> default_icon_rgba;  // 32 x 32 RGBA
  int icon_size;
};

// The configuration of this build.
const AppConfig& app_config();

}  // namespace vorna::config
