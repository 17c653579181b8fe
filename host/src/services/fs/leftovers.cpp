/*
 * Decides from a file's name whether it is a leftover and deletes the matches, one level deep, in
 * the application folder and its uploads folder. Apart from the file-type test, the two name
 * patterns are all that stands between a file and its deletion, so loosening one deletes more.
 */
#include "services/fs/leftovers.h"

#include <algorithm>
#include <cctype>
#include <system_error>

namespace vorna::services::fs_ops {
namespace {

namespace fs = std::filesystem;

// std::all_of is true for an empty range, so without the first test a restore copy with no digits
// before its dash would match.
bool all_of(std::string_view text, bool (*accept)(char)) {
  return !text.empty() && std::all_of(text.begin(), text.end(), accept);
}

// The cast matters because isdigit is undefined for negative char values. Upper-case hex digits do
// not match.
bool is_hex(char c) {
  return std::isdigit(static_cast<unsigned char>(c)) || (c >= 'a' && c <= 'f');
}
bool is_digit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }
bool is_uuid_char(char c) { return is_hex(c) || c == '-'; }

bool strip_prefix(std::string_view& text, std::string_view prefix) {
  if (text.substr(0, prefix.size()) != prefix) return false;
  text.remove_prefix(prefix.size());
  return true;
}

// ".<name>.tmp-" and 16 hex digits, as the atomic writer names its temporary files.
bool is_temporary_write(std::string_view name) {
  constexpr std::string_view kMark = ".tmp-";
  if (name.size() < 2 || name.front() != '.') return false;
  // The last mark counts, so the original name may hold ".tmp-" itself. A mark at 1, as in
  // "..tmp-", leaves no name between the dot and the mark and is rejected.
  const auto mark = name.rfind(kMark);
  if (mark == std::string_view::npos || mark < 2) return false;
  const std::string_view suffix = name.substr(mark + kMark.size());
  return suffix.size() == 16 && all_of(suffix, is_hex);
}

// "vorna-restore-<digits>-<uuid>.db", optionally with "-wal" or "-shm".
bool is_restore_copy(std::string_view name) {
  if (!strip_prefix(name, "vorna-restore-")) return false;
  for (std::string_view companion : {"-wal", "-shm"})
    if (name.size() > companion.size() && name.substr(name.size() - companion.size()) == companion)
      name.remove_suffix(companion.size());
  if (name.size() < 3 || name.substr(name.size() - 3) != ".db") return false;
  name.remove_suffix(3);
  // The first dash ends the digits; the later ones belong to the id, whose 36 characters are 32
  // hex digits and 4 dashes.
  const auto dash = name.find('-');
  if (dash == std::string_view::npos) return false;
  const std::string_view clock = name.substr(0, dash), id = name.substr(dash + 1);
  return all_of(clock, is_digit) && id.size() == 36 && all_of(id, is_uuid_char);
}

void remove_in(const fs::path& folder) {
  std::error_code ec;
  fs::directory_iterator it(folder, ec);
  if (ec) return;
  for (; it != fs::directory_iterator(); it.increment(ec)) {
    if (ec) return;
    std::error_code type_ec;
    // is_regular_file follows links, so a link to a regular file passes it and needs the second
    // test to be skipped.
    if (!it->is_regular_file(type_ec) || it->is_symlink(type_ec)) continue;
    if (!is_leftover_name(it->path().filename().string())) continue;
    // Uses its own error code, so one file that cannot be deleted does not end the walk.
    fs::remove(it->path(), type_ec);
  }
}

}  // namespace

bool is_leftover_name(std::string_view name) {
  return is_temporary_write(name) || is_restore_copy(name);
}

void remove_leftovers(const fs::path& app_dir) {
  remove_in(app_dir);
  remove_in(app_dir / "uploads");
}

}  // namespace vorna::services::fs_ops
