#pragma once
// A blocking HTTPS GET for the updater (the feed and the package): redirects followed over
// HTTPS only, the server verified, and the body handed over piece by piece.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace vorna::services::updater {

struct GetRequest {
  std::string url;
  std::string accept;
  std::string user_agent;
  std::string extra_ca_file;
};

struct GetHandlers {
  // Called once with the final response's status and announced length, before any piece
  // (also for an empty body). Answering false stops the transfer there, without an error.
  std::function<bool(long status, std::optional<std::uint64_t> length)> on_start;
  std::function<void(std::string_view piece)> on_piece;
};

// Answers the final status. A failed transfer, or an exception from a handler (rethrown here),
// ends it; nothing of the exception passes through libcurl.
long https_get(const GetRequest& request, const GetHandlers& handlers);

}  // namespace vorna::services::updater
