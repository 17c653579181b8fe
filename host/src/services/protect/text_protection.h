#pragma once
// Protected texts: "v1:" followed by the base64 of a random nonce and the authenticated
// ciphertext (libsodium's secretbox) of the UTF-8 text under the per-user key.
#include <optional>
#include <string>
#include <string_view>

#include "services/protect/user_key.h"

namespace vorna::services::protect {

inline constexpr std::string_view kVersionPrefix = "v1:";

std::string protect(std::string_view text, const SecretKey& key);

enum class UnprotectError { not_protected, wrong_key_or_damaged };

struct Unprotected {
  std::optional<std::string> text;
  UnprotectError error = UnprotectError::not_protected;
};

// The plain text, or why there is none: not a protected text at all, or one this key did not
// make (another user's, or altered).
Unprotected unprotect(std::string_view protected_text, const SecretKey& key);

}  // namespace vorna::services::protect
