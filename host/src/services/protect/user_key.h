#pragma once
// The per-user secret key that protects texts such as the text-message password: random bytes
// in a file that only the user can read, kept in the user's local data folder and never in the
// application folder, so a backup of that folder carries no key.
#include <sodium.h>

#include <array>
#include <filesystem>
#include <optional>

namespace vorna::services::protect {

class SecretKey {
 public:
  SecretKey() = default;
  SecretKey(const SecretKey&) = delete;
  SecretKey& operator=(const SecretKey&) = delete;
  SecretKey(SecretKey&& other) noexcept : bytes_(other.bytes_) { other.wipe(); }
  ~SecretKey() { wipe(); }

  unsigned char* data() { return bytes_.data(); }
  const unsigned char* data() const { return bytes_.data(); }
  static constexpr std::size_t size() { return crypto_secretbox_KEYBYTES; }

 private:
  void wipe() { sodium_memzero(bytes_.data(), bytes_.size()); }
  std::array<unsigned char, crypto_secretbox_KEYBYTES> bytes_{};
};

// The key file's name in the folder.
inline constexpr const char* kKeyFileName = "user-secret.key";

// The user's key, or nullopt when none was made yet. A damaged key file is an error.
std::optional<SecretKey> read_user_key(const std::filesystem::path& folder);

// The user's key, made on first use (mode 0600). Two first uses at once agree on one key.
SecretKey user_key(const std::filesystem::path& folder);

}  // namespace vorna::services::protect
