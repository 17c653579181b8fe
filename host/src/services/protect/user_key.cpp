/*
 * Loads the user's key from its file, or makes one when there is none. Both ways go through
 * read_user_key first, which also starts libsodium, so the random bytes for a new key are
 * available by then. A new key counts only if commit_if_absent reports success; otherwise the file
 * is read again and its key is returned.
 */
#include "services/protect/user_key.h"

#include <cstring>
#include <string>
#include <system_error>

#include "bridge/args.h"
#include "services/fs/atomic_file.h"
#include "services/fs/file_ops.h"
#include "services/fs/os_error.h"

namespace vorna::services::protect {
namespace {

namespace fs = std::filesystem;

// Calling sodium_init again is fine: it returns 1 when the library is already running, and only a
// negative value is a failure.
void initialise_sodium() {
  if (sodium_init() < 0) throw bridge::CommandError("the cryptography library cannot be started");
}

}  // namespace

std::optional<SecretKey> read_user_key(const fs::path& folder) {
  initialise_sodium();
  const fs::path file = folder / kKeyFileName;
  std::error_code ec;
  if (!fs::exists(file, ec)) return std::nullopt;
  std::string bytes = fs_ops::read_file(file);
  if (bytes.size() != SecretKey::size()) {
    // A plain string doesn't wipe itself, so the key bytes are cleared by hand on both ways out.
    sodium_memzero(bytes.data(), bytes.size());
    throw bridge::CommandError("the per-user key file " + file.string() + " is damaged");
  }
  SecretKey key;
  std::memcpy(key.data(), bytes.data(), SecretKey::size());
  sodium_memzero(bytes.data(), bytes.size());
  return key;
}

SecretKey user_key(const fs::path& folder) {
  // SecretKey can't be copied, and the value inside an optional isn't moved implicitly, so the
  // std::move is required.
  if (std::optional<SecretKey> existing = read_user_key(folder)) return std::move(*existing);

  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) fs_ops::throw_os_error("cannot create the folder", folder, ec.value());
  const fs::path file = folder / kKeyFileName;

  SecretKey fresh;
  randombytes_buf(fresh.data(), SecretKey::size());
  fs_ops::AtomicFile out(file, 0600);
  out.set_mode(0600);
  out.write(std::string_view(reinterpret_cast<const char*>(fresh.data()), SecretKey::size()));
  if (out.commit_if_absent()) return fresh;
  // Another first use won the race: its key is the user's key.
  if (std::optional<SecretKey> winner = read_user_key(folder)) return std::move(*winner);
  throw bridge::CommandError("the per-user key file " + file.string() + " vanished");
}

}  // namespace vorna::services::protect
