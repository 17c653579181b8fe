/*
 * Both overrides run stop() before they forward to inner_, so running statements are told to stop
 * before the mode starts waiting; with a null sql_ the request is simply forwarded.
 */
#include "services/sql/stop_on_exit.h"

#include "bridge/bridge.h"
#include "services/sql/sql_service.h"

namespace vorna::services {

StopStatementsOnExit::StopStatementsOnExit(AppControl& inner, bridge::Bridge& bridge)
    : inner_(inner), sql_(dynamic_cast<SqlService*>(bridge.find_service("sql"))) {}

void StopStatementsOnExit::stop() {
  if (sql_) sql_->stop_statements();
}

void StopStatementsOnExit::request_exit(int code) {
  stop();
  inner_.request_exit(code);
}

void StopStatementsOnExit::request_restart() {
  stop();
  inner_.request_restart();
}

}  // namespace vorna::services
