#include "services/sql/connection.h"

#include "bridge/args.h"

namespace vorna::services::sql {

namespace {

sqlite3* open_file(const std::filesystem::path& file) {
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) {
    std::string message = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    sqlite3_close_v2(db);
    throw bridge::CommandError(message + ": " + file.string());
  }
  return db;
}

// Resets a statement however the run ends, so it holds no read snapshot or lock while it
// waits in the cache.
struct ResetOnExit {
  sqlite3_stmt* stmt;
  ~ResetOnExit() {
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
  }
};

}  // namespace

Connection::Connection(const std::filesystem::path& file, std::size_t cache_capacity)
    : db_(open_file(file)), cache_(db_.get(), cache_capacity) {
  sqlite3_busy_timeout(db_.get(), static_cast<int>(kBusyTimeout.count()));
  exec("PRAGMA foreign_keys = ON");
  // The journal mode answers a row with the mode now in force.
  Row mode = select("PRAGMA journal_mode = WAL", nlohmann::json::array());
  if (mode.empty() || mode[0].begin()->get<std::string>() != "wal")
    throw bridge::CommandError("the database could not be switched to write-ahead logging: " +
                               file.string());
}

Connection::~Connection() {
  cache_.clear();  // statements first, so the close is complete and the log is checkpointed
}

void Connection::fail() const { throw bridge::CommandError(sqlite3_errmsg(db_.get())); }

void Connection::exec(const char* sql) {
  if (sqlite3_exec(db_.get(), sql, nullptr, nullptr, nullptr) != SQLITE_OK) fail();
}

template <typename OnRow>
void Connection::run(const std::string& query, const nlohmann::json& values, OnRow&& on_row) {
  sqlite3_stmt* stmt = cache_.get(query);
  ResetOnExit reset{stmt};
  bind_values(db_.get(), stmt, values);
  for (;;) {
    int rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW) {
      on_row(stmt);
      continue;
    }
    if (rc == SQLITE_DONE) return;
    fail();
  }
}

ExecuteResult Connection::execute(const std::string& query, const nlohmann::json& values) {
  const sqlite3_int64 before = sqlite3_total_changes64(db_.get());
  run(query, values, [](sqlite3_stmt*) {});
  ExecuteResult result;
  // changes() keeps the count of the last INSERT, UPDATE or DELETE; a statement that changed
  // nothing (DDL, a select) must not report that stale count.
  if (sqlite3_total_changes64(db_.get()) != before)
    result.rows_affected = sqlite3_changes64(db_.get());
  result.last_insert_id = sqlite3_last_insert_rowid(db_.get());
  return result;
}

Row Connection::select(const std::string& query, const nlohmann::json& values) {
  Row rows = Row::array();
  run(query, values, [&rows](sqlite3_stmt* stmt) { rows.push_back(read_row(stmt)); });
  return rows;
}

}  // namespace vorna::services::sql
