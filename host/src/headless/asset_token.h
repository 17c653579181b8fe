#pragma once
// The proof of the invoke key that an asset address carries. An <img> cannot send a header, so
// the address holds a token derived from the key instead: HMAC-SHA-256 of a fixed label under
// the key, in lower-case hex. It shows nothing of the key and is the same for the whole run, so
// the pages derive it themselves from the key they were given.
#include <string>
#include <string_view>

namespace vorna::headless {

inline constexpr std::string_view kAssetTokenLabel = "vorna asset route";

std::string asset_token(std::string_view invoke_key);

// The asset route's target after "/asset/": the percent-encoded path, and the value of its
// "token" query parameter (empty when there is none).
struct AssetTarget {
  std::string_view encoded_path;
  std::string_view token;
};
AssetTarget split_asset_target(std::string_view rest);

}  // namespace vorna::headless
