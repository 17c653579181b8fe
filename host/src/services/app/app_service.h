#pragma once
// Application information: version, name, identifier.
#include "bridge/service.h"

namespace vorna::services {

class AppService : public bridge::Service {
 public:
  std::string_view name() const override { return "app"; }
  bridge::Reply call(std::string_view command, const bridge::Call& call) override;
};

}  // namespace vorna::services
