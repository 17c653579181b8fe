#pragma once
// Only one desktop instance runs per user: a later launch hands its folder and command line to
// the running one, which brings its window to the front, and ends with exit code 0.
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "bridge/service.h"

namespace vorna::platform {
class InstanceGuard;
}

namespace vorna::services {

class SingleInstanceService : public bridge::Service {
 public:
  SingleInstanceService(HostEnv& env, std::vector<std::string> args);
  ~SingleInstanceService() override;

  std::string_view name() const override { return "single-instance"; }
  bridge::Reply call(std::string_view command, const bridge::Call& call) override;
  // Releases the guard: the lock and the socket are gone once it returns.
  void shutdown() override;

  // Desktop mode, before the window is created (headless hosts run side by side). Answers true
  // when another instance runs and has received this launch, which must then end with 0.
  bool start();

 private:
  void received(std::uint32_t kind, std::string_view data);

  HostEnv& env_;
  std::vector<std::string> args_;
  std::mutex mutex_;
  std::unique_ptr<platform::InstanceGuard> guard_;
};

}  // namespace vorna::services
