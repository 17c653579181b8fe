#pragma once
// The SQL service: SQLite databases in the application folder, named by "sqlite:<file>",
// one statement per call, and write transactions that group statements into one change.
#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "bridge/service.h"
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
  explicit SqlService(HostEnv& env, sql::TransactionLimits limits = {});
  ~SqlService() override;

  std::string_view name() const override { return "sql"; }
  bridge::Reply call(std::string_view command, const bridge::Call& call) override;
  void shutdown() override;

 private:
  bridge::Reply load(const bridge::Args& args);
  bridge::Reply close(const bridge::Args& args);
  bridge::Reply execute(const bridge::Args& args);
  bridge::Reply select(const bridge::Args& args);
  bridge::Reply begin(const bridge::Args& args);
  bridge::Reply end(const bridge::Args& args, bool commit);

  std::shared_ptr<sql::Database> find(const std::string& db) const;
  std::shared_ptr<sql::Database> holder_of(std::int64_t tx) const;

  HostEnv& env_;
  const sql::TransactionLimits limits_;
  std::mutex lifecycle_;  // one load or close at a time
  mutable std::mutex mutex_;
  std::map<std::string, std::shared_ptr<sql::Database>> databases_;
  std::atomic<std::int64_t> next_tx_{1};
};

}  // namespace vorna::services
