#pragma once
// The update feed: {version, notes, pub_date, platforms: {"<os>-<arch>": {url, signature}}}.
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "services/updater/semver.h"

namespace vorna::services::updater {

struct Release {
  Version version;
  std::optional<std::string> notes;
  std::optional<std::string> pub_date;
  nlohmann::json raw;  // the whole feed document
};

struct Package {
  std::string url;
  std::string signature;  // base64 of the minisign signature file
};

// Throws CommandError for a body that is not such a document.
Release parse_feed(std::string_view body);
// The package of `platform`; throws CommandError when the feed has none (or a malformed one).
Package package_for(const Release& release, std::string_view platform);
// This build's platform key, such as "linux-x86_64".
std::string_view this_platform();

}  // namespace vorna::services::updater
