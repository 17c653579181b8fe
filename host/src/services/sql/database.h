#pragma once
// One loaded database: its connection, the worker thread that alone uses it, and the gate that
// keeps each write transaction to itself. Every call blocks until its statement has run, or
// gives up when the statements ahead of it keep it from starting for too long.
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "services/sql/connection.h"
#include "services/sql/limits.h"
#include "services/sql/statement_args.h"
#include "services/sql/transactions.h"
#include "services/sql/worker.h"

namespace vorna::services::sql {

class Database {
 public:
  // Opens (creating when missing) the file; throws with SQLite's text.
  Database(std::string name, const std::filesystem::path& file, const Limits& limits);
  ~Database();
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  const std::string& name() const { return name_; }
  // Before the first statement: takes the file's mark of damage (Connection::share_damage).
  void share_damage(std::shared_ptr<DamageMark> mark) {
    connection_->share_damage(std::move(mark));
  }

  // `tx` 0: outside any transaction (waits for an open one to end).
  ExecuteResult execute(const std::string& query, const nlohmann::json& values, std::int64_t tx);
  std::string select(const std::string& query, const nlohmann::json& values, std::int64_t tx);
  // Runs every statement in one transaction of its own (or, with `tx`, inside that open
  // transaction), all or nothing; answers one entry per statement (Connection::run_entry).
  Row batch(const std::vector<Statement>& statements, std::int64_t tx);

  void begin(std::int64_t tx);
  void commit(std::int64_t tx);
  void rollback(std::int64_t tx);
  bool holds(std::int64_t tx) const { return gate_.holds(tx); }

  // From any thread: stops the statement running now and every later one. The start of
  // closing, also when the program is asked to end.
  void stop();
  // Stops what runs, rolls back an open transaction, runs what is queued, closes the file.
  // Idempotent.
  void close();

 private:
  template <typename T, typename F>
  T run(std::int64_t tx, F&& body);
  // Hands `body` over and waits for its result. With `may_give_up`, a body that has not
  // started within the wait limit is dropped and the caller told so.
  template <typename T, typename F>
  T await(F&& body, const std::function<void(Job)>& hand_over, bool may_give_up = false);
  // On the worker: the transaction `tx` must be the one open on the connection.
  void expect_open(std::int64_t tx) const;
  // On the worker, after a statement: keeps the gate and the connection in agreement.
  // Answers true when a statement outside any transaction had opened one (now rolled back).
  bool settle(std::int64_t tx);
  Job rollback_job(std::int64_t tx, const char* why);

  const std::string name_;
  const Limits limits_;
  std::mutex connection_mutex_;  // stop() from other threads against the connection's end
  std::unique_ptr<Connection> connection_;
  std::int64_t open_tx_ = 0;  // the transaction open on the connection; touched on the worker only
  Worker worker_;
  TransactionGate gate_;
  std::atomic<bool> closed_{false};
};

}  // namespace vorna::services::sql
