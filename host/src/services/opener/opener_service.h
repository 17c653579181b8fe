#pragma once
// External links and files go to the desktop: a link opens in the default handler (only the
// addresses of the opener's scope), a file is shown in its folder.
#include "bridge/service.h"

namespace vorna::services {

class OpenerService : public bridge::Service {
 public:
  std::string_view name() const override { return "opener"; }
  bridge::Reply call(std::string_view command, const bridge::Call& call) override;
};

}  // namespace vorna::services
