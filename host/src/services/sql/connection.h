#pragma once
// One open SQLite database file, set up the way every caller relies on: write-ahead log,
// foreign keys enforced, five seconds of patience with a locked file, cached statements.
// Used from one thread at a time (the database's worker).
#include <sqlite3.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "services/sql/statement_cache.h"
#include "services/sql/values.h"

namespace vorna::services::sql {

struct ExecuteResult {
  std::int64_t rows_affected = 0;
  std::int64_t last_insert_id = 0;
};

class Connection {
 public:
  static constexpr std::chrono::milliseconds kBusyTimeout{5000};

  // Opens the file, creating it when missing. Throws with SQLite's text on failure.
  explicit Connection(const std::filesystem::path& file,
                      std::size_t cache_capacity = StatementCache::kDefaultCapacity);
  ~Connection();
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  ExecuteResult execute(const std::string& query, const nlohmann::json& values);
  Row select(const std::string& query, const nlohmann::json& values);  // an array of rows

  // Runs a statement of the host's own (transaction control); throws with SQLite's text.
  void exec(const char* sql);
  // True while a transaction is open on the connection.
  bool in_transaction() const { return sqlite3_get_autocommit(db_.get()) == 0; }
  sqlite3* handle() const { return db_.get(); }

 private:
  struct Closer {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
  };
  [[noreturn]] void fail() const;
  template <typename OnRow>
  void run(const std::string& query, const nlohmann::json& values, OnRow&& on_row);

  std::unique_ptr<sqlite3, Closer> db_;
  StatementCache cache_;
};

}  // namespace vorna::services::sql
