/*
 * Serves one image file from an encoded path in stages, each of which can end in a refusal:
 * decode, check the written path, resolve links, check again, open, then judge the opened file by
 * kind, size and first bytes. Failures come back as a status and a text, which the caller passes
 * on like any other answer. The order matters, since each stage relies on what the one before has
 * established.
 */
#include "services/fs/asset_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <memory>
#include <optional>

#include "acl/scope.hpp"
#include "pages/content_type.h"
#include "services/fs/unique_fd.h"
#include "util/percent.h"

namespace vorna::services::fs_ops {
namespace {

namespace fs = std::filesystem;

AssetReply refusal(int status, std::string text) {
  return AssetReply{status, "text/plain; charset=utf-8", std::move(text)};
}

// Compares whole path elements, so /srv/app2 is not within /srv/app. An empty folder must answer
// false explicitly: it has no elements, so the comparison would otherwise find every path inside
// it.
bool within(const fs::path& path, const fs::path& folder) {
  if (folder.empty()) return false;
  auto [at, _] = std::mismatch(folder.begin(), folder.end(), path.begin(), path.end());
  // A trailing separator of the folder shows up as an empty last element.
  return at == folder.end() || (std::next(at) == folder.end() && at->empty());
}

bool allowed(const fs::path& path, const AssetDirs& dirs) {
  // The slot that check_scope in command_path.cpp fills with the local folder stays empty here.
  // The folder is also excluded by name, because it may lie inside an allowed one.
  const acl::ScopeDirs scope{dirs.app_dir, {}, dirs.resource_dir};
  return acl::asset_allowed(path, scope) && !within(path, dirs.local_dir.lexically_normal());
}

// The file the path leads to, every link followed; nullopt when it cannot be resolved.
std::optional<fs::path> resolved(const fs::path& path, int& err) {
  std::unique_ptr<char, decltype(&std::free)> real(::realpath(path.c_str(), nullptr), &std::free);
  if (!real) {
    err = errno;
    return std::nullopt;
  }
  return fs::path(real.get());
}

// Reads until size bytes are in or the file ends, since one read may return less than asked. On a
// short read the string is trimmed to what arrived.
bool read_exactly(int fd, std::string& into, std::size_t size) {
  into.resize(size);
  std::size_t at = 0;
  while (at < size) {
    const ssize_t n = ::read(fd, into.data() + at, size - at);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    at += static_cast<std::size_t>(n);
  }
  into.resize(at);
  return at == size;
}

}  // namespace

AssetReply read_asset(std::string_view encoded_path, const AssetDirs& dirs) {
  // Cut before decoding, so that an encoded "%3F" stays part of the name: "/a%3Fb.png?v=2" leads
  // to "/a?b.png".
  encoded_path = encoded_path.substr(0, encoded_path.find_first_of("?#"));
  const std::optional<std::string> decoded = util::percent_decode_text(encoded_path);
  if (!decoded || decoded->empty()) return refusal(400, "malformed asset path");
  const fs::path given(*decoded);
  const fs::path normal = given.lexically_normal();
  const std::string shown = normal.string();
  if (!given.is_absolute() || !allowed(normal, dirs))
    return refusal(403, "asset not allowed on the configured scope: " + shown);

  // The scope holds for what is opened, not only for the text: a link inside the application
  // folder may point anywhere.
  int err = 0;
  // The cause left in err is not looked at: each failure to resolve is answered as 404.
  const std::optional<fs::path> real = resolved(normal, err);
  if (!real) return refusal(404, "asset not found: " + shown);
  if (!allowed(*real, dirs))
    return refusal(403, "asset not allowed on the configured scope: " + shown);

  // O_NOFOLLOW makes the open fail if the last element has become a link since it was resolved,
  // and O_NONBLOCK keeps a FIFO without a writer from hanging the call before the file kind is
  // checked.
  UniqueFd fd(::open(real->c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  struct stat info {};
  if (!fd || ::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode))
    return refusal(404, "asset not found: " + shown);
  const auto size = static_cast<std::size_t>(info.st_size);
  if (size > kMaxAssetBytes) return refusal(413, "asset too large: " + shown);

  std::string bytes;
  constexpr std::size_t kSignatureBytes = 32;
  read_exactly(fd.get(), bytes, std::min(size, kSignatureBytes));
  const std::optional<std::string_view> type = pages::image_type_from_signature(bytes);
  if (!type) return refusal(403, "not an image: " + shown);
  std::string rest;
  // Reading goes on where the signature read stopped: a file of 100 bytes gives 32 first and 68
  // here, one of 20 bytes is already complete.
  if (size > bytes.size()) read_exactly(fd.get(), rest, size - bytes.size());
  bytes += rest;
  return AssetReply{200, std::string(*type), std::move(bytes)};
}

bridge::Headers asset_headers() {
  return {{"X-Content-Type-Options", "nosniff"},
          {"Content-Security-Policy", "sandbox; default-src 'none'"},
          {"Cache-Control", "no-cache"}};
}

}  // namespace vorna::services::fs_ops
