#include "services/sql/connection.h"

#include <algorithm>
#include <optional>

#include "bridge/args.h"
#include "services/sql/collation_fa.h"
#include "services/sql/damage.h"
#include "services/sql/row_json.h"

namespace vorna::services::sql {

namespace {

sqlite3* open_file(const std::filesystem::path& file) {
  sqlite3* db = nullptr;
  // No link is followed: the caller resolved the name inside the application folder.
  int rc =
      sqlite3_open_v2(file.c_str(), &db,
                      SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW, nullptr);
  if (rc != SQLITE_OK) {
    std::string message = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    sqlite3_close_v2(db);
    throw bridge::CommandError(message + ": " + file.string());
  }
  return db;
}

void configure(sqlite3* db, int option, int value) {
  int now = -1;
  if (sqlite3_db_config(db, option, value, &now) != SQLITE_OK || now != value)
    throw bridge::CommandError("the database connection could not be confined (option " +
                               std::to_string(option) + ")");
}

sqlite3* confined(sqlite3* db, const StatementLimits& limits) {
  // Defensive: no SQL may corrupt the file on purpose (writable schema, shadow tables).
  configure(db, SQLITE_DBCONFIG_DEFENSIVE, 1);
  configure(db, SQLITE_DBCONFIG_ENABLE_FTS3_TOKENIZER, 0);
  configure(db, SQLITE_DBCONFIG_ENABLE_LOAD_EXTENSION, 0);
  auto limit = [](std::size_t bytes) {
    return static_cast<int>(std::min<std::size_t>(bytes, 0x7fffffff));
  };
  sqlite3_limit(db, SQLITE_LIMIT_SQL_LENGTH, limit(limits.sql_bytes));
  sqlite3_limit(db, SQLITE_LIMIT_LENGTH, limit(limits.value_bytes));
  return db;
}

// Resets a statement however the run ends, so it holds no read snapshot or lock while it
// waits in the cache, and lets go of a long one that is not cached.
struct ResetOnExit {
  sqlite3_stmt* stmt;
  StatementCache& cache;
  Confinement& confinement;
  ~ResetOnExit() {
    confinement.end_statement();
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    cache.release();
  }
};

std::string megabytes(std::size_t bytes) {
  if (bytes % (1u << 20) == 0) return std::to_string(bytes >> 20) + " MB";
  return std::to_string(bytes) + " bytes";
}

}  // namespace

Connection::Connection(const std::filesystem::path& file, const StatementLimits& limits)
    : db_(open_file(file)),
      limits_(limits),
      confinement_(confined(db_.get(), limits_), limits_.deadline),
      cache_(db_.get(), StatementCache::kDefaultCapacity, limits_.cached_sql_bytes) {
  sqlite3_busy_timeout(db_.get(), static_cast<int>(kBusyTimeout.count()));
  register_persian_collation(db_.get());
  Confinement::Trusted own(confinement_);
  exec("PRAGMA foreign_keys = ON");
  // The file is read before anything is written to it: a foreign or damaged file fails here,
  // as it is, and is never switched to the log or otherwise touched.
  exec("SELECT count(*) FROM sqlite_schema");
  // The journal mode answers a row with the mode now in force.
  if (pragma("PRAGMA journal_mode") != "wal" && pragma("PRAGMA journal_mode = WAL") != "wal")
    throw bridge::CommandError("the database could not be switched to write-ahead logging: " +
                               file.string());
  // Every commit reaches the disk before it is answered, even across a power cut.
  exec("PRAGMA synchronous = FULL");
}

Connection::~Connection() {
  // A damaged file keeps its log as it is: the checkpoint of the close would write into it.
  if (damaged()) sqlite3_db_config(db_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  cache_.clear();  // statements first, so the close is complete and the log is checkpointed
  // An interrupt with no statement left to stop stays pending and would cancel the
  // checkpoint of the close; the next statement to start clears it.
  Confinement::Trusted own(confinement_);
  sqlite3_exec(db_.get(), "SELECT 1", nullptr, nullptr, nullptr);
}

void Connection::share_damage(std::shared_ptr<DamageMark> mark) {
  damage_ = std::move(mark);
  if (damaged())
    throw bridge::CommandError(std::string(kDamagedPrefix) + "it was found damaged earlier");
}

void Connection::mark_damaged() {
  damage_->damaged = true;
  sqlite3_db_config(db_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
}

void Connection::fail(int rc) {
  if (is_damage_code(rc)) {
    mark_damaged();
    throw bridge::CommandError(std::string(kDamagedPrefix) + sqlite3_errmsg(db_.get()));
  }
  if (std::optional<std::string> reason = confinement_.take_reason(rc))
    throw bridge::CommandError(*reason);
  throw bridge::CommandError(sqlite3_errmsg(db_.get()));
}

void Connection::exec(const char* sql) {
  Confinement::Trusted own(confinement_);
  if (int rc = sqlite3_exec(db_.get(), sql, nullptr, nullptr, nullptr); rc != SQLITE_OK) fail(rc);
}

std::string Connection::pragma(const char* sql) {
  sqlite3_stmt* raw = nullptr;
  if (int rc = sqlite3_prepare_v2(db_.get(), sql, -1, &raw, nullptr); rc != SQLITE_OK) fail(rc);
  StatementPtr stmt(raw);
  if (sqlite3_step(stmt.get()) != SQLITE_ROW) return {};
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt.get(), 0));
  return text ? text : "";
}

template <typename OnRow>
Connection::Outcome Connection::run(const std::string& query, const nlohmann::json& values,
                                    OnRow&& on_row) {
  if (query.size() > limits_.sql_bytes)
    throw bridge::CommandError("the query is " + std::to_string(query.size()) +
                               " bytes long; a query may be at most " +
                               std::to_string(limits_.sql_bytes) + " bytes");
  confinement_.start_statement();
  sqlite3_stmt* stmt = nullptr;
  try {
    stmt = cache_.get(query);
  } catch (const bridge::CommandError&) {
    confinement_.end_statement();
    if (std::optional<std::string> reason = confinement_.take_reason(SQLITE_AUTH))
      throw bridge::CommandError(*reason);
    throw;
  }
  ResetOnExit reset{stmt, cache_, confinement_};
  if (damaged() && !sqlite3_stmt_readonly(stmt))
    throw bridge::CommandError(std::string(kDamagedPrefix) + "nothing more is written to it");
  bind_values(db_.get(), stmt, values);
  // SQLite's own check answers "ok" alone for a sound file, else a row per fault it found.
  const bool checking = is_file_check(query);
  bool faults = false;
  const sqlite3_int64 before = sqlite3_total_changes64(db_.get());
  Outcome outcome;
  outcome.answers_rows = sqlite3_column_count(stmt) > 0;
  for (;;) {
    confinement_.set_stepping(true);
    const int rc = sqlite3_step(stmt);
    confinement_.set_stepping(false);
    if (rc == SQLITE_ROW) {
      if (checking) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        if (!text || std::string_view(text) != "ok") faults = true;
      }
      on_row(stmt);
      continue;
    }
    if (rc != SQLITE_DONE) fail(rc);
    break;
  }
  if (faults) mark_damaged();
  // changes() keeps the count of the last INSERT, UPDATE or DELETE; a statement that changed
  // nothing (DDL, a select) must not report that stale count.
  if (sqlite3_total_changes64(db_.get()) != before)
    outcome.changes.rows_affected = sqlite3_changes64(db_.get());
  outcome.changes.last_insert_id = sqlite3_last_insert_rowid(db_.get());
  return outcome;
}

void Connection::spend(sqlite3_stmt* stmt, std::size_t& answer_left) const {
  const std::size_t bytes = row_bytes(stmt);
  if (bytes > answer_left)
    throw bridge::CommandError("the answer would be larger than " +
                               megabytes(limits_.answer_bytes) +
                               "; ask for fewer rows or columns at a time");
  answer_left -= bytes;
}

ExecuteResult Connection::execute(const std::string& query, const nlohmann::json& values) {
  return run(query, values, [](sqlite3_stmt*) {}).changes;
}

std::string Connection::select(const std::string& query, const nlohmann::json& values) {
  std::string rows = "[";
  std::optional<RowJsonWriter> writer;
  std::size_t left = limits_.answer_bytes;
  run(query, values, [&](sqlite3_stmt* stmt) {
    spend(stmt, left);
    if (writer)
      rows += ',';
    else
      writer.emplace(stmt);
    writer->append(stmt, rows);
  });
  rows += ']';
  return rows;
}

Row Connection::run_entry(const std::string& query, const nlohmann::json& values,
                          std::size_t& answer_left) {
  Row rows = Row::array();
  Outcome outcome = run(query, values, [&](sqlite3_stmt* stmt) {
    spend(stmt, answer_left);
    rows.push_back(read_row(stmt));
  });
  Row entry = Row::object();
  entry["rowsAffected"] = outcome.changes.rows_affected;
  entry["lastInsertId"] = outcome.changes.last_insert_id;
  if (outcome.answers_rows) entry["rows"] = std::move(rows);
  return entry;
}

}  // namespace vorna::services::sql
