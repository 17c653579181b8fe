/*
 * Finds or prepares the statement for a query text. The list holds the statements in order of use
 * and the map leads from a text to its list entry, so both must change together. Texts above the
 * byte limit go through the single `uncached_` slot, which each get() empties first.
 */
#include "services/sql/statement_cache.h"

#include "bridge/args.h"

namespace vorna::services::sql {

// A capacity of 0 becomes 1, so the eviction in get() never meets an empty list.
StatementCache::StatementCache(sqlite3* db, std::size_t capacity, std::size_t cached_bytes)
    : db_(db), capacity_(capacity == 0 ? 1 : capacity), cached_bytes_(cached_bytes) {}

sqlite3_stmt* StatementCache::get(const std::string& sql) {
  uncached_.reset();
  if (sql.size() > cached_bytes_) {
    uncached_ = prepare(sql);
    return uncached_.get();
  }
  if (auto it = index_.find(sql); it != index_.end()) {
    // splice moves the node without invalidating iterators, so the one in `index_` stays good.
    entries_.splice(entries_.begin(), entries_, it->second);
    return it->second->second.get();
  }
  // Prepared before the eviction, so a query that fails to compile costs no cached statement.
  StatementPtr stmt = prepare(sql);
  if (entries_.size() >= capacity_) {
    index_.erase(entries_.back().first);
    entries_.pop_back();
  }
  entries_.emplace_front(sql, std::move(stmt));
  index_.emplace(sql, entries_.begin());
  return entries_.front().second.get();
}

void StatementCache::clear() {
  uncached_.reset();
  index_.clear();
  entries_.clear();
}

StatementPtr StatementCache::prepare(const std::string& sql) const {
  const char* tail = nullptr;
  sqlite3_stmt* raw = nullptr;
  int rc = sqlite3_prepare_v2(db_, sql.data(), static_cast<int>(sql.size()), &raw, &tail);
  StatementPtr stmt(raw);
  if (rc != SQLITE_OK) throw bridge::CommandError(sqlite3_errmsg(db_));
  if (!stmt) throw bridge::CommandError("the query holds no SQL statement");

  // Whatever follows the first statement must be blank: comments, spaces or empty
  // statements. Preparing the rest tells that without parsing SQL here; nothing of it runs.
  const char* end = sql.data() + sql.size();
  // "SELECT 1; ; -- x" passes, as each further piece prepares to nothing; "SELECT 1; SELECT 2" is
  // refused.
  while (tail && tail < end) {
    const char* next = nullptr;
    sqlite3_stmt* extra = nullptr;
    rc = sqlite3_prepare_v2(db_, tail, static_cast<int>(end - tail), &extra, &next);
    StatementPtr extra_stmt(extra);
    if (rc != SQLITE_OK || extra_stmt)
      throw bridge::CommandError(
          "a query may hold only one SQL statement; send each statement in its own call");
    if (next == tail) break;
    tail = next;
  }
  return stmt;
}

}  // namespace vorna::services::sql
