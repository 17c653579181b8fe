#pragma once
// Damaged database files. A file that is not a database, or that SQLite reports corrupt, is
// never written to again by this host: not by a later statement, not by the checkpoint of a
// close, not by another connection or a reload of the same file. The mark follows the file
// (its inode), so a file put in its place (a restore, a new book) starts clean.
#include <sqlite3.h>

#include <atomic>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace vorna::services::sql {

// Every error about a damaged file starts with this text, so that the pages can tell it apart.
inline constexpr std::string_view kDamagedPrefix = "the database file is damaged: ";

struct DamageMark {
  std::atomic<bool> damaged{false};
};

// True for the result codes by which SQLite reports a damaged or foreign file.
bool is_damage_code(int rc);

// What is wrong with the file before SQLite opens it, read from its header alone: a folder
// or other non-file in its place, a file that is not a database, a header SQLite would refuse,
// a file shorter than its header says. Nothing for a missing or empty file (a new book).
std::optional<std::string> header_problem(const std::filesystem::path& file);

// True when the statement is one of SQLite's own checks of the whole file.
bool is_file_check(std::string_view query);

class DamageRegistry {
 public:
  // The mark of the file as it is on disk now (a missing file has a mark of its own).
  std::shared_ptr<DamageMark> mark_for(const std::filesystem::path& file);

 private:
  std::mutex mutex_;
  std::map<std::pair<std::uintmax_t, std::uintmax_t>, std::shared_ptr<DamageMark>> marks_;
};

}  // namespace vorna::services::sql
