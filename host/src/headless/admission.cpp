/*
 * Decides from a request's method, target and headers whether it may go on, and how many body
 * bytes it may bring. The host name is checked first, whatever the target; bridge commands then
 * need the invoke key, POST and a decodable name, the event stream needs the key, and asset
 * addresses need the derived token. Other targets pass on the host name alone. Status 0 means
 * admitted; a refusal carries its whole reply and a body limit of 0.
 */
#include "headless/admission.h"

#include <algorithm>
#include <cctype>

#include "headless/asset_token.h"
#include "services/fs/asset_file.h"
#include "util/percent.h"

namespace vorna::headless {
namespace {

constexpr std::string_view kIpc = "/ipc/", kAsset = "/asset/";

bool starts_with(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

bool iequals(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

Admission refuse(int status, std::string message, std::string_view origin) {
  return Admission{status,
                   std::move(message),
                   {{"Content-Type", "text/plain; charset=utf-8"},
                    {"Access-Control-Allow-Origin", std::string(origin)}},
                   0};
}

}  // namespace

// The differences of all bytes are gathered before the verdict, so the time taken does not tell
// where the first mismatch lies. Only unequal lengths return early.
bool constant_time_equal(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  unsigned char diff = 0;
  for (std::size_t i = 0; i < a.size(); ++i) diff |= static_cast<unsigned char>(a[i] ^ b[i]);
  return diff == 0;
}

bool host_allowed(const bridge::Headers& headers, std::uint16_t port) {
  auto it = headers.find("Host");
  if (it == headers.end()) return false;
  const std::string suffix = ":" + std::to_string(port);
  const std::string_view host = it->second;
  // With port 8080 the suffix is ":8080": "localhost:8080" leaves "localhost", while a bare
  // ":8080" or a host without the port is refused.
  if (host.size() <= suffix.size() || host.substr(host.size() - suffix.size()) != suffix)
    return false;
  const std::string_view name = host.substr(0, host.size() - suffix.size());
  return name == "127.0.0.1" || iequals(name, "localhost");
}

bool key_matches(const bridge::Headers& headers, std::string_view key) {
  auto it = headers.find("X-Invoke-Key");
  return it != headers.end() && constant_time_equal(it->second, key);
}

Admission admit_request(const HttpRequest& head, const AdmissionRules& rules) {
  if (!host_allowed(head.headers, rules.port)) return refuse(403, "host not allowed", rules.origin);
  const std::string_view target = head.target;
  if (starts_with(target, kIpc)) {
    if (!key_matches(head.headers, rules.key))
      return refuse(403, "invalid invoke key", rules.origin);
    if (head.method != "POST")
      return refuse(405, "bridge commands are sent with POST", rules.origin);
    std::string command;
    if (!util::percent_decode(target.substr(kIpc.size()), command) || command.empty())
      return refuse(400, "malformed command name", rules.origin);
    // The limit goes by the decoded name, so "plugin:fs%7Cwrite_file" gets the same 256 MiB as the
    // unescaped form.
    const bool writes_file =
        command == "plugin:fs|write_file" || command == "plugin:fs|write_text_file";
    const bool runs_sql = starts_with(command, "plugin:sql|");
    return Admission{0, {}, {}, writes_file ? kFileBody : runs_sql ? kSqlBody : kCommandBody};
  }
  // The whole target is compared, just as HeadlessHost::handle does, so both agree on which
  // requests are the event stream.
  if (target == "/events" && !key_matches(head.headers, rules.key))
    return refuse(403, "invalid invoke key", rules.origin);
  if (starts_with(target, kAsset)) {
    const AssetTarget asset = split_asset_target(target.substr(kAsset.size()));
    if (!constant_time_equal(asset.token, rules.asset_token)) {
      Admission refused = refuse(403, "invalid asset token", rules.origin);
      // Assignment lets the asset headers replace the refusal's own where the names coincide.
      for (auto& [name, value] : services::fs_ops::asset_headers()) refused.headers[name] = value;
      return refused;
    }
  }
  return Admission{0, {}, {}, kOtherBody};
}

}  // namespace vorna::headless
