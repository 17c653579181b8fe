#pragma once
// Prepared statements of one connection, kept by their SQL text so a statement sent again is
// not compiled again. The least recently used one is dropped once the cache is full. A long
// text is never kept: it is prepared for its one call only, so the cache stays small however
// large the queries are.
#include <sqlite3.h>

#include <cstddef>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>

namespace vorna::services::sql {

struct StatementFinalizer {
  void operator()(sqlite3_stmt* stmt) const { sqlite3_finalize(stmt); }
};
using StatementPtr = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

class StatementCache {
 public:
  static constexpr std::size_t kDefaultCapacity = 100;
  static constexpr std::size_t kDefaultCachedBytes = 4096;

  explicit StatementCache(sqlite3* db, std::size_t capacity = kDefaultCapacity,
                          std::size_t cached_bytes = kDefaultCachedBytes);

  // A statement ready to bind, valid until the next call (or release()). Refuses a text that
  // holds no statement or more than one, with nothing run.
  sqlite3_stmt* get(const std::string& sql);
  std::size_t size() const { return entries_.size(); }
  // Finalizes the statement of a long text, once its call is over.
  void release() { uncached_.reset(); }
  // Finalizes every statement (before the connection closes).
  void clear();

 private:
  StatementPtr prepare(const std::string& sql) const;

  using Entry = std::pair<std::string, StatementPtr>;
  sqlite3* db_;
  std::size_t capacity_;
  std::size_t cached_bytes_;
  StatementPtr uncached_;     // the statement of the current long text
  std::list<Entry> entries_;  // most recently used first
  std::unordered_map<std::string, std::list<Entry>::iterator> index_;
};

}  // namespace vorna::services::sql
