#pragma once
// The running mode's exit and restart requests, passed on after the SQL service has stopped
// the statements still running. A mode that lets the calls in flight finish before it ends
// would otherwise wait for ever on a statement that never ends.
#include "app/host_env.h"

namespace vorna::bridge {
class Bridge;
}

namespace vorna::services {

class SqlService;

class StopStatementsOnExit final : public AppControl {
 public:
  StopStatementsOnExit(AppControl& inner, bridge::Bridge& bridge);

  void request_exit(int code) override;
  void request_restart() override;

 private:
  void stop();

  AppControl& inner_;
  SqlService* sql_;  // the bridge's own; null when the bridge has no SQL service
};

}  // namespace vorna::services
