#pragma once
// The SQL service: SQLite databases in the application folder, named by "sqlite:<file>",
// one statement per call, lists of statements run as one change (batch), and write
// transactions that group statements of several calls into one change.
#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "bridge/service.h"
#include "services/sql/damage.h"
#include "services/sql/limits.h"
#include "services/sql/transactions.h"

namespace vorna {
struct HostEnv;
}

namespace vorna::services {

namespace sql {
class Database;
}

class SqlService : public bridge::Service {
 public:
  // The built-in limits, with the statement deadline lowered by the environment
  // (sql::kDeadlineVariable) when asked.
  explicit SqlService(HostEnv& env);
  SqlService(HostEnv& env, sql::Limits limits);
  SqlService(HostEnv& env, sql::TransactionLimits limits);
  ~SqlService() override;

  std::string_view name() const override { return "sql"; }
  bridge::Reply call(std::string_view command, const bridge::Call& call) override;
  // From any thread, when the program is asked to end: stops every statement running now, so
  // nothing holds up the exit. The databases close in shutdown().
  void stop_statements();
  void shutdown() override;

 private:
  bridge::Reply load(const bridge::Args& args);
  bridge::Reply close(const bridge::Args& args);
  bridge::Reply execute(const bridge::Args& args);
  bridge::Reply select(const bridge::Args& args);
  bridge::Reply batch(const bridge::Args& args);
  bridge::Reply begin(const bridge::Args& args);
  bridge::Reply end(const bridge::Args& args, bool commit);

  std::shared_ptr<sql::Database> find(const std::string& db) const;
  std::shared_ptr<sql::Database> loaded(const std::string& db) const;
  // Runs `run` on the database of that name, and once more on its new connection when a
  // reload closed the one it ran on (calls outside a transaction only).
  template <typename Run>
  auto on_database(const std::string& db, std::int64_t tx, Run&& run) const;

  std::shared_ptr<sql::Database> holder_of(std::int64_t tx) const;

  HostEnv& env_;
  const sql::Limits limits_;
  mutable std::mutex lifecycle_;  // one load or close at a time
  mutable std::mutex mutex_;
  std::map<std::string, std::shared_ptr<sql::Database>> databases_;
  std::atomic<std::int64_t> next_tx_{1};
  sql::DamageRegistry damage_;
};

}  // namespace vorna::services
