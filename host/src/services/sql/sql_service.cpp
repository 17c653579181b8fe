/*
 * Sends each plugin command to the database it concerns and keeps the map of loaded databases. Two
 * locks divide the work: `lifecycle_` covers a whole load, close or shutdown, while `mutex_`
 * guards the map and is not held while a database opens, closes or runs a statement. Where both
 * are needed, `lifecycle_` is taken first; the reverse order could deadlock. Lookups hand out
 * shared pointers, so a database taken out of the map lives on until the calls using it return.
 */
#include "services/sql/sql_service.h"

#include <system_error>
#include <vector>

#include "app/host_env.h"
#include "services/sql/database.h"
#include "services/sql/db_path.h"
#include "services/sql/statement_args.h"

namespace vorna::services {

using bridge::Args;
using bridge::CommandError;
using bridge::Json;
using bridge::Reply;

SqlService::SqlService(HostEnv& env) : SqlService(env, sql::limits_from_environment()) {}

SqlService::SqlService(HostEnv& env, sql::Limits limits) : env_(env), limits_(limits) {}

// Only the transaction limits are the caller's; the statement limits keep their built-in values
// and the environment is not read.
SqlService::SqlService(HostEnv& env, sql::TransactionLimits limits)
    : SqlService(env, sql::Limits{limits, {}}) {}

SqlService::~SqlService() { shutdown(); }

Reply SqlService::call(std::string_view command, const bridge::Call& call) {
  const Args& args = call.args;
  if (command == "load") return load(args);
  if (command == "execute") return execute(args);
  if (command == "select") return select(args);
  if (command == "batch") return batch(args);
  if (command == "close") return close(args);
  if (command == "begin") return begin(args);
  if (command == "commit") return end(args, true);
  if (command == "rollback") return end(args, false);
  return Reply::error("Command plugin:sql|" + std::string(command) + " not found");
}

std::shared_ptr<sql::Database> SqlService::loaded(const std::string& db) const {
  std::lock_guard lock(mutex_);
  auto it = databases_.find(db);
  return it == databases_.end() ? nullptr : it->second;
}

std::shared_ptr<sql::Database> SqlService::find(const std::string& db) const {
  if (auto database = loaded(db)) return database;
  // Between a reload's close of the old connection and the opening of the new one the name
  // has none: a call from another page of the same host waits for the reload to end.
  std::lock_guard serial(lifecycle_);
  // Looked up again because a reload may have finished meanwhile; if it failed, the name is still
  // absent and the call is refused.
  if (auto database = loaded(db)) return database;
  throw CommandError("database " + db + " is not loaded");
}

std::shared_ptr<sql::Database> SqlService::holder_of(std::int64_t tx) const {
  // Commit and rollback go by the id alone. Ids come from one counter for all databases, so two
  // databases never share one.
  std::lock_guard lock(mutex_);
  for (const auto& [_, db] : databases_)
    if (db->holds(tx)) return db;
  throw CommandError("unknown transaction id " + std::to_string(tx));
}

Reply SqlService::load(const Args& args) {
  const std::string db = args.str("db");
  const std::filesystem::path file = sql::resolve_db_path(db, env_.paths.app_dir);

  std::lock_guard serial(lifecycle_);
  std::shared_ptr<sql::Database> previous;
  {
    std::lock_guard lock(mutex_);
    if (auto it = databases_.find(db); it != databases_.end()) {
      // Taken out of the map before it closes, so new calls find no entry and wait on
      // `lifecycle_`. If a later step throws, the name stays unloaded.
      previous = std::move(it->second);
      databases_.erase(it);
    }
  }
  // The earlier connection finishes (its open transaction rolled back) before the new one
  // opens, so the new one starts from everything committed.
  if (previous) previous->close();

  std::error_code ec;
  std::filesystem::create_directories(file.parent_path(), ec);
  if (ec)
    throw CommandError("cannot create the folder " + file.parent_path().string() + ": " +
                       ec.message());
  // A damaged file is refused before SQLite opens it, so that nothing is written to it.
  if (std::optional<std::string> problem = sql::header_problem(file))
    throw CommandError(std::string(sql::kDamagedPrefix) + *problem);
  auto opened = std::make_shared<sql::Database>(db, file, limits_);
  // Attached before the database enters the map, so no call can run a statement ahead of it.
  opened->share_damage(damage_.mark_for(file));
  {
    std::lock_guard lock(mutex_);
    databases_[db] = std::move(opened);
  }
  return Reply::json_text(Json(db).dump());
}

Reply SqlService::close(const Args& args) {
  const std::optional<std::string> db = args.opt_str("db");
  std::lock_guard serial(lifecycle_);
  std::vector<std::shared_ptr<sql::Database>> closing;
  {
    std::lock_guard lock(mutex_);
    if (db) {
      auto it = databases_.find(*db);
      if (it == databases_.end()) throw CommandError("database " + *db + " is not loaded");
      closing.push_back(std::move(it->second));
      databases_.erase(it);
    } else {
      for (auto& [_, open] : databases_) closing.push_back(std::move(open));
      databases_.clear();
    }
  }
  // Closed after `mutex_` is released, so a slow close does not block lookups.
  for (auto& database : closing) database->close();
  return Reply::null();
}

template <typename Run>
auto SqlService::on_database(const std::string& db, std::int64_t tx, Run&& run) const {
  std::shared_ptr<sql::Database> database = find(db);
  for (;;) {
    try {
      return run(*database);
    } catch (const CommandError&) {
      // A reload of the name (another page of the same host) closed the connection this call
      // was queued or running on; a call outside any transaction had nothing of it committed
      // there, and runs again on the new one. A transaction ends with its connection.
      if (tx != 0) throw;
      std::shared_ptr<sql::Database> current;
      {
        std::lock_guard serial(lifecycle_);
        current = loaded(db);
      }
      // With the name gone or the same database still in place, the error stands and goes to the
      // caller. `database` still owns the old object, so a new one cannot have its address. There
      // is no count of tries: another reload during the rerun leads to one more.
      if (!current || current == database) throw;
      database = std::move(current);
    }
  }
}

Reply SqlService::execute(const Args& args) {
  const sql::StatementCall call = sql::read_statement_call(args, limits_.statements.sql_bytes);
  sql::ExecuteResult result = on_database(call.db, call.tx, [&](sql::Database& db) {
    return db.execute(call.statement.query, *call.statement.values, call.tx);
  });
  return Reply::json_text(Json::array({result.rows_affected, result.last_insert_id}).dump());
}

Reply SqlService::select(const Args& args) {
  const sql::StatementCall call = sql::read_statement_call(args, limits_.statements.sql_bytes);
  return Reply::json_text(on_database(call.db, call.tx, [&](sql::Database& db) {
    return db.select(call.statement.query, *call.statement.values, call.tx);
  }));
}

Reply SqlService::batch(const Args& args) {
  const sql::BatchCall call = sql::read_batch_call(args, limits_.statements.sql_bytes);
  sql::Row results = on_database(
      call.db, call.tx, [&](sql::Database& db) { return db.batch(call.statements, call.tx); });
  // `replace` writes U+FFFD for bytes that are not UTF-8; the default handler would throw after
  // the batch had already run.
  return Reply::json_text(results.dump(-1, ' ', false, Json::error_handler_t::replace));
}

Reply SqlService::begin(const Args& args) {
  auto db = find(args.str("db"));
  // Ids start at 1, leaving 0 to mean no transaction. A begin that fails uses its id up, so gaps
  // are normal.
  const std::int64_t tx = next_tx_.fetch_add(1);
  db->begin(tx);
  return Reply::json_text(Json(tx).dump());
}

Reply SqlService::end(const Args& args, bool commit) {
  const std::int64_t tx = args.integer("tx");
  auto db = holder_of(tx);
  if (commit)
    db->commit(tx);
  else
    db->rollback(tx);
  return Reply::null();
}

void SqlService::stop_statements() {
  // Only `mutex_` is taken: a load or close may hold `lifecycle_` while it waits for a statement
  // to end.
  std::lock_guard lock(mutex_);
  for (const auto& [_, database] : databases_) database->stop();
}

void SqlService::shutdown() {
  std::lock_guard serial(lifecycle_);
  std::map<std::string, std::shared_ptr<sql::Database>> closing;
  {
    std::lock_guard lock(mutex_);
    // The swap empties the map, so a second call, such as the destructor's after an explicit
    // shutdown, closes nothing.
    closing.swap(databases_);
  }
  for (auto& [_, database] : closing) database->close();
}

}  // namespace vorna::services
