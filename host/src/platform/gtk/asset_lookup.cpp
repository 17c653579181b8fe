#include "platform/gtk/asset_lookup.h"

#include <fstream>
#include <iterator>

#include "pages/content_type.h"
#include "util/percent.h"

namespace vorna::platform::gtk {

std::variant<SchemeAnswer, std::filesystem::path> asset_file(std::string_view path,
                                                             const acl::ScopeDirs& dirs) {
  if (!path.empty() && path.front() == '/') path.remove_prefix(1);
  path = path.substr(0, path.find_first_of("?#"));
  auto decoded = util::percent_decode_text(path);
  if (!decoded || decoded->empty()) return plain_answer(400, "malformed asset path");
  std::filesystem::path file(*decoded);
  if (!file.is_absolute() || !acl::asset_allowed(file, dirs))
    return plain_answer(403, "asset not allowed on the configured scope: " + *decoded);
  // The scope was checked on the normal form; reading the raw one could lead elsewhere.
  return file.lexically_normal();
}

SchemeAnswer asset_answer(const std::filesystem::path& file) {
  std::error_code ec;
  std::ifstream in;
  if (std::filesystem::is_regular_file(file, ec)) in.open(file, std::ios::binary);
  if (!in.is_open()) return plain_answer(404, "asset not found: " + file.string());
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return plain_answer(500, "asset could not be read: " + file.string());
  auto type = std::string(pages::content_type(file.filename().string(), bytes));
  SchemeAnswer answer = plain_answer(200, std::move(bytes));
  answer.content_type = std::move(type);
  answer.headers["Cache-Control"] = "no-cache";
  return answer;
}

}  // namespace vorna::platform::gtk
