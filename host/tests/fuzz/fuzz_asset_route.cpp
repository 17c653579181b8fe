// Fuzzes the image route from the request target on: the split into path and token, the
// decoding, the scope, the links and the signature check, against a real folder with a real
// image, a database, a key in the local folder and links out. Whatever the input, the only
// file the route may hand out is the one image of the application folder.
#include <unistd.h>

#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "headless/asset_token.h"
#include "services/fs/asset_file.h"

namespace {

namespace fs = std::filesystem;
using vorna::services::fs_ops::AssetDirs;

const std::string kPng = std::string("\x89PNG\r\n\x1a\n", 8) + "fuzz image";

struct Folder {
  fs::path root;
  AssetDirs dirs;

  Folder() {
    root = fs::temp_directory_path() / ("vfa-" + std::to_string(::getpid()));
    fs::create_directories(root / "app/uploads");
    fs::create_directories(root / "app/.local");
    fs::create_directories(root / "out");
    fs::create_directories(root / "res");
    std::ofstream(root / "app/uploads/a.png", std::ios::binary) << kPng;
    // Images too, but each with bytes of its own: none of them may ever come back.
    std::ofstream(root / "app/.local/k.png", std::ios::binary) << kPng << " in the local folder";
    std::ofstream(root / "out/o.png", std::ios::binary) << kPng << " outside";
    std::ofstream(root / "app/d.db", std::ios::binary) << "SQLite format 3";
    std::error_code ec;
    fs::create_symlink(root / "out/o.png", root / "app/uploads/l.png", ec);
    fs::create_directory_symlink(root / "out", root / "app/w", ec);
    fs::create_directory_symlink(root / "app/.local", root / "app/uploads/k", ec);
    dirs = {root / "app", root / "res", root / "app/.local"};
  }
  ~Folder() {
    std::error_code ec;
    fs::remove_all(root, ec);
  }
};

void require(bool condition) {
  if (!condition) std::abort();
}

std::string encoded(std::string_view text) {
  std::string out;
  for (unsigned char c : text) {
    if (std::isalnum(c) || c == '.' || c == '-' || c == '_') {
      out.push_back(static_cast<char>(c));
    } else {
      static const char* hex = "0123456789ABCDEF";
      out += {'%', hex[c >> 4], hex[c & 15]};
    }
  }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Folder folder;
  if (size == 0) return 0;
  // The first byte picks a start inside the folder, so that the fuzzer works on what follows.
  const std::string starts[] = {"", folder.root.string() + "/",
                                (folder.root / "app").string() + "/",
                                (folder.root / "app/uploads").string() + "/"};
  const std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);
  const std::string rest = encoded(starts[data[0] % 4]) + std::string(input);

  const auto target = vorna::headless::split_asset_target(rest);
  require(target.encoded_path.size() <= rest.size());
  const auto reply = vorna::services::fs_ops::read_asset(target.encoded_path, folder.dirs);
  if (reply.status == 200) {
    // Only the one image inside the application folder, with its own bytes and type.
    require(reply.body == kPng);
    require(reply.content_type == "image/png");
  } else {
    require(reply.content_type == "text/plain; charset=utf-8");
    require(reply.status == 400 || reply.status == 403 || reply.status == 404 ||
            reply.status == 413);
  }
  return 0;
}
