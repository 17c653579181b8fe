#pragma once
// The key-value store service: JSON-object files in the application folder, loaded once per
// path and named by a resource number (rid) in later commands.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>

#include "bridge/service.h"

namespace vorna {
struct HostEnv;
}

namespace vorna::services {

namespace store {
class Store;
}

class StoreService : public bridge::Service {
 public:
  explicit StoreService(HostEnv& env);
  ~StoreService() override;

  std::string_view name() const override { return "store"; }
  bridge::Reply call(std::string_view command, const bridge::Call& call) override;
  // Stops the automatic saving and writes every store that has unsaved changes.
  void shutdown() override;

 private:
  bridge::Reply load(const bridge::Args& args);
  bridge::Reply get_store(const bridge::Args& args) const;
  bridge::Reply on_store(std::string_view command, const bridge::Args& args) const;

  std::filesystem::path file_of(const bridge::Args& args) const;
  std::shared_ptr<store::Store> find(const bridge::Args& args) const;

  HostEnv& env_;
  std::mutex load_mutex_;  // one load at a time: two loads of one path answer one rid
  mutable std::mutex mutex_;
  std::map<std::filesystem::path, std::int64_t> rids_;
  std::map<std::int64_t, std::shared_ptr<store::Store>> stores_;
  std::int64_t next_rid_ = 1;
};

}  // namespace vorna::services
