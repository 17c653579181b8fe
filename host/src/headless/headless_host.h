#pragma once
// Headless mode: the same page table and bridge as the desktop window, served over HTTP on
// 127.0.0.1, for browser tests, data-layer tests and benchmarks.
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>

#include "app/host_env.h"
#include "bridge/bridge.h"
#include "headless/http_server.h"

namespace vorna::pages {
struct Site;
}

namespace vorna::headless {

class HeadlessHost : public AppControl {
 public:
  HeadlessHost(HostEnv& env, bridge::Bridge& bridge, const pages::Site& pages, std::string key);

  // Serves until an exit or restart is requested; prints the ready line once listening.
  // Answers the exit code.
  int run(std::uint16_t port);
  bool restart_requested() const { return restart_; }
  std::uint16_t port() const { return port_; }

  void request_exit(int code) override;
  void request_restart() override;

 private:
  // Judges a request on its head: the host name, then the key (or the asset token) and the
  // command, which fix how large a body may follow.
  Admission admit(const HttpRequest& head) const;
  void handle(HttpRequest& request, ResponseWriter& writer);
  void serve_page(const HttpRequest& request, ResponseWriter& writer);
  void serve_bridge(HttpRequest& request, std::string_view command, ResponseWriter& writer);
  void serve_asset(const HttpRequest& request, std::string_view rest, ResponseWriter& writer);
  void serve_events(const HttpRequest& request, ResponseWriter& writer);
  bool key_ok(const HttpRequest& request) const;

  HostEnv& env_;
  bridge::Bridge& bridge_;
  const pages::Site& pages_;
  std::string key_;
  std::string asset_token_;
  std::string origin_;
  std::uint16_t port_ = 0;  // set before the server takes its first connection
  HttpServer server_;
  std::mutex mutex_;
  std::condition_variable done_;
  bool exit_requested_ = false;
  int in_flight_ = 0;  // requests being answered, the event streams left out
  bool restart_ = false;
  int exit_code_ = 0;
};

}  // namespace vorna::headless
