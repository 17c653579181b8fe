/*
 * Derives the asset token from the invoke key, and takes an asset address apart into its path and
 * the token it carries. Admission compares the two tokens; the host later splits the address again
 * for the path.
 */
#include "headless/asset_token.h"

#include <sodium.h>

#include "util/hex.h"

namespace vorna::headless {

std::string asset_token(std::string_view invoke_key) {
  crypto_auth_hmacsha256_state state;
  crypto_auth_hmacsha256_init(&state, reinterpret_cast<const unsigned char*>(invoke_key.data()),
                              invoke_key.size());
  crypto_auth_hmacsha256_update(&state,
                                reinterpret_cast<const unsigned char*>(kAssetTokenLabel.data()),
                                kAssetTokenLabel.size());
  unsigned char mac[crypto_auth_hmacsha256_BYTES];
  crypto_auth_hmacsha256_final(&state, mac);
  // The state depends on the key, so it is wiped before the stack frame is left.
  sodium_memzero(&state, sizeof state);
  return util::hex_text(mac);
}

AssetTarget split_asset_target(std::string_view rest) {
  // Without a '#', find answers npos and substr keeps the whole text.
  rest = rest.substr(0, rest.find('#'));
  const auto question = rest.find('?');
  AssetTarget target{rest.substr(0, question), {}};
  if (question == std::string_view::npos) return target;
  std::string_view query = rest.substr(question + 1);
  while (!query.empty()) {
    const auto amp = query.find('&');
    const std::string_view pair = query.substr(0, amp);
    // For "a%20b.png?x=1&token=ab" the path is "a%20b.png" and the token "ab"; of several tokens
    // the last counts. Both are views into the caller's text, which must outlive them.
    if (pair.substr(0, 6) == "token=") target.token = pair.substr(6);
    query = amp == std::string_view::npos ? std::string_view{} : query.substr(amp + 1);
  }
  return target;
}

}  // namespace vorna::headless
