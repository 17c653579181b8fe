#pragma once
// The request a page describes in "plugin:http|fetch" (its `clientConfig`), read and checked.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "bridge/args.h"

namespace vorna::services::http {

using HeaderList = std::vector<std::pair<std::string, std::string>>;

struct ProxySettings {
  std::string url;
  std::optional<std::string> username;
  std::optional<std::string> password;
  std::optional<std::string> no_proxy;
};

struct FetchOptions {
  std::string method = "GET";
  std::string url;
  HeaderList headers;
  std::optional<std::string> body;  // the bytes of `data`
  // nullopt: follow up to kDefaultRedirections; 0: answer a redirect as it is.
  std::optional<std::int64_t> max_redirections;
  std::optional<std::int64_t> connect_timeout_ms;
  std::optional<ProxySettings> proxy;
};

inline constexpr std::int64_t kDefaultRedirections = 10;

// Throws CommandError naming the field for a malformed value: a header name that is not a
// token, a header value holding CR, LF or NUL (which would add headers of its own), a byte of
// `data` outside 0..255, or `danger` asking to accept invalid certificates or host names
// (certificates and host names are always verified).
FetchOptions parse_fetch_options(const bridge::Json& client_config);

}  // namespace vorna::services::http
