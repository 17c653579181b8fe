#pragma once
// One open SQLite database file, set up the way every caller relies on: write-ahead log with
// synchronous FULL, foreign keys enforced, five seconds of patience with a locked file, cached
// statements, the Persian collation, and SQL confined to the file (see confinement.h).
// Used from one thread at a time (the database's worker), except stop().
#include <sqlite3.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "services/sql/confinement.h"
#include "services/sql/damage.h"
#include "services/sql/limits.h"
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

  // Opens the file, creating it when missing; a symbolic link is refused. Throws with
  // SQLite's text on failure.
  explicit Connection(const std::filesystem::path& file, const StatementLimits& limits = {});
  ~Connection();
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  ExecuteResult execute(const std::string& query, const nlohmann::json& values);
  // The rows as the JSON text of an array of row objects.
  std::string select(const std::string& query, const nlohmann::json& values);
  // One statement of a batch: {rowsAffected, lastInsertId}, and `rows` when the statement
  // answers rows. `answer_left` is what the whole answer may still take, in bytes.
  Row run_entry(const std::string& query, const nlohmann::json& values, std::size_t& answer_left);

  // Runs a statement of the host's own (transaction control); throws with SQLite's text.
  void exec(const char* sql);
  // True while a transaction is open on the connection.
  bool in_transaction() const { return sqlite3_get_autocommit(db_.get()) == 0; }
  sqlite3* handle() const { return db_.get(); }
  const StatementLimits& limits() const { return limits_; }

  // Takes the file's mark of damage, shared by every connection to it; throws when the file
  // was found damaged already.
  void share_damage(std::shared_ptr<DamageMark> mark);
  bool damaged() const { return damage_->damaged; }

  // From any thread: stops the statement running now and every later one (closing).
  void stop() { confinement_.stop(); }

 private:
  struct Closer {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
  };
  struct Outcome {
    ExecuteResult changes;
    bool answers_rows = false;
  };
  [[noreturn]] void fail(int rc);
  // From now on nothing is written to the file through any connection.
  void mark_damaged();
  template <typename OnRow>
  Outcome run(const std::string& query, const nlohmann::json& values, OnRow&& on_row);
  // Counts a row against the answer's budget; throws once the answer would be too large.
  void spend(sqlite3_stmt* stmt, std::size_t& answer_left) const;
  std::string pragma(const char* sql);

  std::unique_ptr<sqlite3, Closer> db_;
  std::shared_ptr<DamageMark> damage_ = std::make_shared<DamageMark>();
  const StatementLimits limits_;
  Confinement confinement_;
  StatementCache cache_;
};

}  // namespace vorna::services::sql
