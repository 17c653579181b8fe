#pragma once
// The self-updater: asks the compiled update feed for a newer version, then downloads the
// offered package, verifies its minisign signature with the compiled key and puts it in place
// of the program file. The restart is the page's ("plugin:process|restart").
#include <cstdint>
#include <map>
#include <mutex>
#include <string>

#include "bridge/service.h"

namespace vorna {
struct HostEnv;
}

namespace vorna::services {

class UpdaterService : public bridge::Service {
 public:
  explicit UpdaterService(HostEnv& env);

  std::string_view name() const override { return "updater"; }
  bridge::Reply call(std::string_view command, const bridge::Call& call) override;

 private:
  struct Offer {
    std::string url;
    std::string signature;
  };

  bridge::Reply check();
  bridge::Reply download_and_install(const bridge::Args& args);
  Offer offer(const bridge::Args& args) const;

  HostEnv& env_;
  mutable std::mutex mutex_;
  std::map<std::uint32_t, Offer> offers_;
  std::uint32_t next_rid_ = 1;
  std::mutex install_mutex_;  // one installation at a time
};

}  // namespace vorna::services
