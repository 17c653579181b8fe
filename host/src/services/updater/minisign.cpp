/*
 * Decodes minisign keys and signatures and checks them with libsodium. The parsers cut the text
 * into lines, decode each base64 line to an exact size and copy its parts into fixed arrays.
 * Verification has two halves: check_signer compares key ids and verifies the global signature
 * without seeing the file, while FileVerifier verifies the file's bytes without comparing key ids.
 * A caller therefore needs both, as verify_file shows. Malformed text and a wrong signer throw
 * Error; a file that does not verify gives false.
 */
#include "services/updater/minisign.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace vorna::services::updater::minisign {
namespace {

constexpr std::string_view kUntrusted = "untrusted comment:";
constexpr std::string_view kTrusted = "trusted comment: ";
constexpr std::size_t kDigestBytes = crypto_generichash_BYTES_MAX;  // 64: BLAKE2b-512

void ensure_sodium() {
  // sodium_init answers 1 when the library is already initialised, so calling this repeatedly is
  // fine and only a negative result is a failure.
  if (sodium_init() < 0) throw Error("the cryptography library could not be initialised");
}

// The views point into `text`, which must outlive them. A carriage return before the line end is
// dropped, and so are empty lines at the end: "a\r\nb\n\n" gives "a" and "b". An empty line in the
// middle is kept and counts towards the line totals the parsers demand.
std::vector<std::string_view> lines_of(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  return lines;
}

std::string base64(std::string_view text, const char* ignore) {
  // Four characters decode to at most three bytes, and the extra 3 makes up for the rounding down.
  // The 100 characters of a 74-byte signature line get 78 bytes of room, cut back to 74 by the
  // resize.
  std::string bytes(text.size() * 3 / 4 + 3, '\0');
  std::size_t length = 0;
  const char* end = nullptr;
  // Given an end pointer, sodium may stop at a character it does not accept and still report
  // success, so the end is compared with the end of the text to refuse trailing characters.
  if (sodium_base642bin(reinterpret_cast<unsigned char*>(bytes.data()), bytes.size(), text.data(),
                        text.size(), ignore, &length, &end, sodium_base64_VARIANT_ORIGINAL) != 0 ||
      end != text.data() + text.size())
    throw Error("not valid base64");
  bytes.resize(length);
  return bytes;
}

// One base64 line of a key or signature file, of exactly `size` bytes.
std::string binary_line(std::string_view line, std::size_t size, const char* what) {
  std::string bytes;
  try {
    // No characters are ignored here, so a space inside the line makes it invalid, unlike in
    // decode_base64.
    bytes = base64(line, nullptr);
  } catch (const Error&) {
    throw Error(std::string("the ") + what + " line is not valid base64");
  }
  // The parsers slice and copy at fixed offsets, which relies on this exact size.
  if (bytes.size() != size)
    throw Error(std::string("the ") + what + " line has " + std::to_string(bytes.size()) +
                " bytes instead of " + std::to_string(size));
  return bytes;
}

// Copies N bytes without looking at the length of `bytes`, so callers must pass at least N; the
// parsers do, after binary_line has fixed the size.
template <std::size_t N>
void copy_into(std::array<unsigned char, N>& target, std::string_view bytes) {
  std::memcpy(target.data(), bytes.data(), N);
}

}  // namespace

std::string decode_base64(std::string_view text) { return base64(text, " \t\r\n"); }

std::string key_id_text(const KeyId& id) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string text;
  // Going from the back, with the high half of each byte first, the bytes 01 23 45 67 89 AB CD EF
  // print as EFCDAB8967452301.
  for (auto it = id.rbegin(); it != id.rend(); ++it) {
    text.push_back(kHex[*it >> 4]);
    text.push_back(kHex[*it & 15]);
  }
  return text;
}

PublicKey parse_public_key(std::string_view file_text) {
  auto lines = lines_of(file_text);
  if (lines.size() != 2) throw Error("a minisign public key file has two lines");
  if (!lines[0].starts_with(kUntrusted))
    throw Error("the public key file does not start with an untrusted comment");
  // The line holds two algorithm letters, the 8-byte key id and the 32-byte key, 42 bytes in all.
  const std::string bytes = binary_line(lines[1], 2 + 8 + crypto_sign_PUBLICKEYBYTES, "public key");
  if (bytes.compare(0, 2, "Ed") != 0) throw Error("the public key is not an Ed25519 key");
  PublicKey key;
  copy_into(key.key_id, std::string_view(bytes).substr(2, 8));
  copy_into(key.key, std::string_view(bytes).substr(10));
  return key;
}

Signature parse_signature(std::string_view file_text) {
  auto lines = lines_of(file_text);
  if (lines.size() != 4) throw Error("a minisign signature file has four lines");
  if (!lines[0].starts_with(kUntrusted))
    throw Error("the signature file does not start with an untrusted comment");
  const std::string bytes = binary_line(lines[1], 2 + 8 + crypto_sign_BYTES, "signature");
  Signature sig;
  // The two forms differ only in the case of the second letter, so the comparison must stay
  // case-sensitive: the choice decides whether FileVerifier checks the digest or the file itself.
  if (bytes.compare(0, 2, "ED") == 0)
    sig.algorithm = Algorithm::prehashed;
  else if (bytes.compare(0, 2, "Ed") == 0)
    sig.algorithm = Algorithm::legacy;
  else
    throw Error("the signature uses an unknown algorithm");
  copy_into(sig.key_id, std::string_view(bytes).substr(2, 8));
  copy_into(sig.signature, std::string_view(bytes).substr(10));
  if (!lines[2].starts_with(kTrusted))
    throw Error("the signature file's third line is not a trusted comment");
  // Kept as it stands, spaces included, because check_signer verifies these bytes; trimming them
  // would make a good signature fail.
  sig.trusted_comment = std::string(lines[2].substr(kTrusted.size()));
  copy_into(sig.global_signature, binary_line(lines[3], crypto_sign_BYTES, "global signature"));
  return sig;
}

void check_signer(const Signature& signature, const PublicKey& key) {
  ensure_sodium();
  // Comparing the ids first gives a message that names both keys; the proof of who signed is the
  // verification below.
  if (signature.key_id != key.key_id)
    throw Error("the signature was made with key " + key_id_text(signature.key_id) +
                ", not with key " + key_id_text(key.key_id));
  // The global signature covers the signature and the trusted comment, so neither can be
  // swapped for another.
  std::string signed_text(reinterpret_cast<const char*>(signature.signature.data()),
                          signature.signature.size());
  // The comment follows the 64 signature bytes directly, without a separator or its "trusted
  // comment: " prefix, so a comment of 20 characters makes 84 signed bytes.
  signed_text += signature.trusted_comment;
  if (crypto_sign_verify_detached(signature.global_signature.data(),
                                  reinterpret_cast<const unsigned char*>(signed_text.data()),
                                  signed_text.size(), key.key.data()) != 0)
    throw Error("the signature's trusted comment does not verify");
}

// Copies what it needs from the signature, so the Signature itself need not live until verify.
FileVerifier::FileVerifier(const Signature& signature)
    : algorithm_(signature.algorithm), signature_(signature.signature) {
  ensure_sodium();
  if (algorithm_ == Algorithm::prehashed)
    crypto_generichash_init(&digest_, nullptr, 0, kDigestBytes);
}

// Pieces may be cut anywhere but must come in file order. The prehashed form keeps just the
// running digest, while the legacy form holds the whole file in memory, because there the
// signature is over the file itself.
void FileVerifier::update(std::string_view bytes) {
  if (algorithm_ == Algorithm::prehashed)
    crypto_generichash_update(&digest_, reinterpret_cast<const unsigned char*>(bytes.data()),
                              bytes.size());
  else
    file_.append(bytes);
}

bool FileVerifier::verify(const PublicKey& key) {
  if (algorithm_ == Algorithm::prehashed) {
    std::array<unsigned char, kDigestBytes> digest{};
    // Finalising ends the hash state, so no update or second verify may follow.
    crypto_generichash_final(&digest_, digest.data(), digest.size());
    return crypto_sign_verify_detached(signature_.data(), digest.data(), digest.size(),
                                       key.key.data()) == 0;
  }
  return crypto_sign_verify_detached(signature_.data(),
                                     reinterpret_cast<const unsigned char*>(file_.data()),
                                     file_.size(), key.key.data()) == 0;
}

bool verify_file(const Signature& signature, const PublicKey& key, std::string_view file) {
  try {
    check_signer(signature, key);
  } catch (const Error&) {
    return false;
  }
  FileVerifier verifier(signature);
  verifier.update(file);
  return verifier.verify(key);
}

}  // namespace vorna::services::updater::minisign
