// Makes the update signing key of the test flavour (never of a shipped program): a minisign
// key pair with a random key id. Writes, into the folder given as the only argument:
//   updater.pub         the two-line minisign public-key file
//   updater.pub.b64     its base64 text, as the configuration carries it
//   updater-secret.json {"keyId", "seed", "publicKey"} in hex, for the tests that sign packages
#include <sodium.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

std::string hex(const unsigned char* bytes, std::size_t size, bool reversed, bool upper) {
  const char* digits = upper ? "0123456789ABCDEF" : "0123456789abcdef";
  std::string text;
  for (std::size_t i = 0; i < size; ++i) {
    unsigned char b = bytes[reversed ? size - 1 - i : i];
    text.push_back(digits[b >> 4]);
    text.push_back(digits[b & 15]);
  }
  return text;
}

std::string base64(const unsigned char* bytes, std::size_t size) {
  std::string text(sodium_base64_encoded_len(size, sodium_base64_VARIANT_ORIGINAL), '\0');
  sodium_bin2base64(text.data(), text.size(), bytes, size, sodium_base64_VARIANT_ORIGINAL);
  text.resize(text.size() - 1);  // the terminating NUL
  return text;
}

bool write(const std::filesystem::path& file, const std::string& text, mode_t mode) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << text;
  out.close();
  return out.good() && ::chmod(file.c_str(), mode) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: test-minisign-key OUT_DIR\n");
    return 2;
  }
  if (sodium_init() < 0) return 1;
  const std::filesystem::path dir = argv[1];
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);

  unsigned char seed[crypto_sign_SEEDBYTES], pk[crypto_sign_PUBLICKEYBYTES],
      sk[crypto_sign_SECRETKEYBYTES], key_id[8];
  randombytes_buf(seed, sizeof seed);
  randombytes_buf(key_id, sizeof key_id);
  crypto_sign_seed_keypair(pk, sk, seed);

  unsigned char key_line[2 + sizeof key_id + sizeof pk] = {'E', 'd'};
  std::copy(key_id, key_id + sizeof key_id, key_line + 2);
  std::copy(pk, pk + sizeof pk, key_line + 2 + sizeof key_id);
  const std::string pub_file = "untrusted comment: minisign public key " +
                               hex(key_id, sizeof key_id, true, true) + "\n" +
                               base64(key_line, sizeof key_line) + "\n";
  const std::string pub_b64 =
      base64(reinterpret_cast<const unsigned char*>(pub_file.data()), pub_file.size());
  const std::string secret = "{\"keyId\": \"" + hex(key_id, sizeof key_id, false, false) +
                             "\", \"seed\": \"" + hex(seed, sizeof seed, false, false) +
                             "\", \"publicKey\": \"" + hex(pk, sizeof pk, false, false) + "\"}\n";
  if (!write(dir / "updater.pub", pub_file, 0644) ||
      !write(dir / "updater.pub.b64", pub_b64, 0644) ||
      !write(dir / "updater-secret.json", secret, 0600)) {
    std::fprintf(stderr, "test-minisign-key: cannot write into %s\n", dir.c_str());
    return 1;
  }
  return 0;
}
