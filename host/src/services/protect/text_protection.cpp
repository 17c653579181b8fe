/*
 * Encrypts a text into a printable form and back. Both directions share one buffer layout: the
 * nonce, then the box that secretbox writes, which holds the authentication tag and the
 * ciphertext. Neither function calls sodium_init; that happens when the key is read from its file,
 * so the key has to be obtained first.
 */
#include "services/protect/text_protection.h"

#include <vector>

namespace vorna::services::protect {
namespace {

constexpr int kBase64 = sodium_base64_VARIANT_ORIGINAL;

}  // namespace

std::string protect(std::string_view text, const SecretKey& key) {
  std::vector<unsigned char> sealed(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES +
                                    text.size());
  // The nonce must be new for each text under the same key. It is no secret and travels in front
  // of the box.
  unsigned char* nonce = sealed.data();
  randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
  crypto_secretbox_easy(sealed.data() + crypto_secretbox_NONCEBYTES,
                        reinterpret_cast<const unsigned char*>(text.data()), text.size(), nonce,
                        key.data());
  // For the text "hi" the buffer has 24 + 16 + 2 = 42 bytes, which make 56 characters, so the
  // length with the NUL is 57.
  std::string encoded(sodium_base64_encoded_len(sealed.size(), kBase64), '\0');
  sodium_bin2base64(encoded.data(), encoded.size(), sealed.data(), sealed.size(), kBase64);
  encoded.resize(encoded.size() - 1);  // the terminating NUL
  return std::string(kVersionPrefix) + encoded;
}

Unprotected unprotect(std::string_view protected_text, const SecretKey& key) {
  if (!protected_text.starts_with(kVersionPrefix))
    return {std::nullopt, UnprotectError::not_protected};
  const std::string_view encoded = protected_text.substr(kVersionPrefix.size());

  std::vector<unsigned char> sealed(encoded.size());
  std::size_t length = 0;
  const char* end = nullptr;
  // The decoder stops at the first foreign character and reports the place in `end`, so trailing
  // junk is caught by the comparison. The length check keeps the two subtractions below from
  // wrapping around.
  if (sodium_base642bin(sealed.data(), sealed.size(), encoded.data(), encoded.size(), nullptr,
                        &length, &end, kBase64) != 0 ||
      end != encoded.data() + encoded.size() ||
      length < crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES)
    return {std::nullopt, UnprotectError::not_protected};

  const unsigned char* nonce = sealed.data();
  const std::size_t box = length - crypto_secretbox_NONCEBYTES;
  std::string text(box - crypto_secretbox_MACBYTES, '\0');
  if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(text.data()),
                                 sealed.data() + crypto_secretbox_NONCEBYTES, box, nonce,
                                 key.data()) != 0)
    return {std::nullopt, UnprotectError::wrong_key_or_damaged};
  // The error value has no meaning once the text is set.
  return {std::move(text), UnprotectError::not_protected};
}

}  // namespace vorna::services::protect
