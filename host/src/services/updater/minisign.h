#pragma once
// Minisign public keys and signatures (Ed25519): parsing the two-line key file and the
// four-line signature file, checking who signed, and verifying a signed file, either the file
// itself ("Ed", the legacy form) or its BLAKE2b-512 digest ("ED", the prehashed form).
#include <sodium.h>

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>

namespace vorna::services::updater::minisign {

class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

using KeyId = std::array<unsigned char, 8>;

struct PublicKey {
  KeyId key_id{};
  std::array<unsigned char, crypto_sign_PUBLICKEYBYTES> key{};
};

enum class Algorithm { legacy, prehashed };

struct Signature {
  Algorithm algorithm = Algorithm::prehashed;
  KeyId key_id{};
  std::array<unsigned char, crypto_sign_BYTES> signature{};
  std::string trusted_comment;  // the text after "trusted comment: "
  std::array<unsigned char, crypto_sign_BYTES> global_signature{};
};

// The files' text; every failure is an Error that says what is malformed.
PublicKey parse_public_key(std::string_view file_text);
Signature parse_signature(std::string_view file_text);

// Standard base64 (surrounding white space and line breaks allowed), as the configuration
// carries the key file and the update feed the signature file.
std::string decode_base64(std::string_view text);

// The key id as minisign prints it: 16 upper-case hex digits, last byte first.
std::string key_id_text(const KeyId& id);

// Throws Error unless `signature` was made with `key`: the key ids match and the global
// signature over the signature and its trusted comment verifies.
void check_signer(const Signature& signature, const PublicKey& key);

// Takes in the signed file piece by piece and then tells whether its signature verifies.
class FileVerifier {
 public:
  explicit FileVerifier(const Signature& signature);
  void update(std::string_view bytes);
  // Whether the signature verifies with `key` over everything taken in; call once.
  bool verify(const PublicKey& key);

 private:
  Algorithm algorithm_;
  std::array<unsigned char, crypto_sign_BYTES> signature_;
  crypto_generichash_state digest_{};  // prehashed: BLAKE2b-512 of the file
  std::string file_;                   // legacy: the whole file
};

// check_signer, then the file's signature; false when either fails.
bool verify_file(const Signature& signature, const PublicKey& key, std::string_view file);

}  // namespace vorna::services::updater::minisign
