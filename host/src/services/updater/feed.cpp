/*
 * Turns the body of an update feed into a Release and picks one platform's package out of it.
 * parse_feed checks the version and the two optional texts; the platforms table stays unchecked in
 * the raw document until package_for is asked for an entry, so a feed without this platform still
 * parses. What is wrong with a feed is reported as a CommandError.
 */
#include "services/updater/feed.h"

#include "bridge/args.h"
#include "bridge/json_text.h"

namespace vorna::services::updater {
namespace {

using bridge::CommandError;
using Json = nlohmann::json;

std::optional<std::string> optional_text(const Json& feed, const char* key) {
  // A missing key and an explicit null both count as absent; a value of another type, such as a
  // number, is refused rather than converted.
  auto it = feed.find(key);
  if (it == feed.end() || it->is_null()) return std::nullopt;
  if (!it->is_string())
    throw CommandError(std::string("the update feed's ") + key + " is not a text");
  return it->get<std::string>();
}

}  // namespace

Release parse_feed(std::string_view body) {
  Release release;
  release.raw = bridge::parse_json_or_discarded(body);
  if (release.raw.is_discarded()) throw CommandError("the update feed is not valid JSON");
  if (!release.raw.is_object()) throw CommandError("the update feed is not a JSON object");
  auto version = optional_text(release.raw, "version");
  if (!version) throw CommandError("the update feed has no version");
  auto parsed = parse_version(*version);
  if (!parsed)
    throw CommandError("the update feed's version \"" + *version + "\" is not a semantic version");
  release.version = *parsed;
  release.notes = optional_text(release.raw, "notes");
  release.pub_date = optional_text(release.raw, "pub_date");
  return release;
}

Package package_for(const Release& release, std::string_view platform) {
  const std::string key(platform);
  auto platforms = release.raw.find("platforms");
  // The tests run left to right, so the end iterator is not dereferenced and contains is asked of
  // an object.
  if (platforms == release.raw.end() || !platforms->is_object() || !platforms->contains(key))
    throw CommandError("the update feed offers no package for " + key);
  const Json& entry = (*platforms)[key];
  // On a const document operator[] needs the key to exist, so contains comes before each lookup.
  if (!entry.is_object() || !entry.contains("url") || !entry["url"].is_string() ||
      !entry.contains("signature") || !entry["signature"].is_string())
    throw CommandError("the update feed's package for " + key + " needs a url and a signature");
  return Package{entry["url"].get<std::string>(), entry["signature"].get<std::string>()};
}

std::string_view this_platform() {
#if defined(__x86_64__)
  return "linux-x86_64";
#elif defined(__aarch64__)
  return "linux-aarch64";
#elif defined(__i386__)
  return "linux-i686";
#elif defined(__arm__)
  return "linux-armv7";
#else
#error "unknown platform of the update feed"
#endif
}

}  // namespace vorna::services::updater
