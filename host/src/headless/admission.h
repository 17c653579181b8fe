#pragma once
// How the headless host judges a request on its head alone, before any of its body is read:
// the host name, then the key (or the asset token) and the command, which fix how large a body
// may follow. Pure, so the fuzzer and the unit tests can drive it.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "headless/http_server.h"

namespace vorna::headless {

// Bodies: an ordinary command's arguments are small; the two file-writing commands carry a
// whole file, held in memory once; SQL commands carry a whole batch of statements and their
// values (one value may be up to 64 MiB), and are only read once the key has been checked.
inline constexpr std::size_t kCommandBody = 1024 * 1024;
inline constexpr std::size_t kSqlBody = 160 * 1024 * 1024;
inline constexpr std::size_t kFileBody = 256 * 1024 * 1024;
inline constexpr std::size_t kOtherBody = 64 * 1024;

struct AdmissionRules {
  std::string_view key;          // the invoke key
  std::string_view asset_token;  // what image addresses carry in its place
  std::uint16_t port = 0;        // the port the host listens on
  std::string_view origin;       // for the refusals' Access-Control-Allow-Origin
};

bool constant_time_equal(std::string_view a, std::string_view b);
// Only the loopback names with this port: a page of any other site that a rebinding name led
// here is sent away before anything runs.
bool host_allowed(const bridge::Headers& headers, std::uint16_t port);
bool key_matches(const bridge::Headers& headers, std::string_view key);

Admission admit_request(const HttpRequest& head, const AdmissionRules& rules);

}  // namespace vorna::headless
