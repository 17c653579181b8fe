/*
 * Recognises damaged or foreign database files, either from the raw header before SQLite opens
 * them or from the result codes SQLite returns later. The header test gives the first problem it
 * meets and only reads. The registry returns one shared mark per file on disk, so damage recorded
 * by one holder is seen by the others.
 */
#include "services/sql/damage.h"

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <fstream>

namespace vorna::services::sql {

namespace {

// The length is explicit because the closing NUL belongs to the magic; a view built from the
// pointer alone would stop before it.
constexpr std::string_view kMagic{"SQLite format 3\0", 16};
constexpr std::size_t kHeaderBytes = 100;

std::uint32_t big_endian(const std::array<unsigned char, kHeaderBytes>& h, std::size_t at,
                         std::size_t bytes) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < bytes; ++i) value = (value << 8) | h[at + i];
  return value;
}

}  // namespace

bool is_damage_code(int rc) {
  // Extended codes keep the primary code in their low byte: SQLITE_CORRUPT_INDEX is 779, and 779 &
  // 0xff is 11, SQLITE_CORRUPT.
  const int primary = rc & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

std::optional<std::string> header_problem(const std::filesystem::path& file) {
  std::error_code ec;
  // The link itself is examined, not its target, so a symbolic link counts as "something other
  // than a file".
  const auto status = std::filesystem::symlink_status(file, ec);
  if (ec || status.type() == std::filesystem::file_type::not_found) return std::nullopt;
  if (status.type() == std::filesystem::file_type::directory)
    return "a folder stands in the place of the database file " + file.string();
  if (status.type() != std::filesystem::file_type::regular)
    return "something other than a file stands in the place of " + file.string();
  const std::uintmax_t size = std::filesystem::file_size(file, ec);
  if (ec) return "the size of " + file.string() + " cannot be read: " + ec.message();
  if (size == 0) return std::nullopt;
  if (size < kHeaderBytes) return "the file is too short to be a database";
  std::array<unsigned char, kHeaderBytes> h{};
  std::ifstream in(file, std::ios::binary);
  if (!in.read(reinterpret_cast<char*>(h.data()), kHeaderBytes))
    return "the header of " + file.string() + " cannot be read";
  if (!std::equal(kMagic.begin(), kMagic.end(), h.begin(),
                  [](char a, unsigned char b) { return static_cast<unsigned char>(a) == b; }))
    return "file is not a database";
  std::uint32_t page_size = big_endian(h, 16, 2);
  // Two bytes cannot hold 65536, so the header writes it as 1. The mask below accepts powers of
  // two only: 4096 & 4095 is 0, but 1000 & 999 is 992.
  if (page_size == 1) page_size = 65536;
  if (page_size < 512 || page_size > 65536 || (page_size & (page_size - 1)) != 0)
    return "the header names an impossible page size";
  // The page count is valid only while the change counter and its copy agree.
  const std::uint32_t pages = big_endian(h, 28, 4);
  // The product is widened first so it cannot wrap. Ten pages of 4096 need 40960 bytes, so a file
  // of 36864 is refused; a longer file passes.
  if (pages != 0 && big_endian(h, 24, 4) == big_endian(h, 92, 4) &&
      static_cast<std::uintmax_t>(pages) * page_size > size)
    return "the file is shorter than its header says (" + std::to_string(size) + " of " +
           std::to_string(static_cast<std::uintmax_t>(pages) * page_size) + " bytes)";
  return std::nullopt;
}

bool is_file_check(std::string_view query) {
  std::string text;
  for (char c : query)
    if (!std::isspace(static_cast<unsigned char>(c)) && c != ';')
      text += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text == "pragmaquick_check" || text == "pragmaintegrity_check";
}

std::shared_ptr<DamageMark> DamageRegistry::mark_for(const std::filesystem::path& file) {
  struct stat st {};
  if (::stat(file.c_str(), &st) != 0) return std::make_shared<DamageMark>();
  std::lock_guard lock(mutex_);
  // A new key yields a null pointer, filled below under the same lock, so two threads asking at
  // once get the same mark.
  auto& mark =
      marks_[{static_cast<std::uintmax_t>(st.st_dev), static_cast<std::uintmax_t>(st.st_ino)}];
  if (!mark) mark = std::make_shared<DamageMark>();
  return mark;
}

}  // namespace vorna::services::sql
