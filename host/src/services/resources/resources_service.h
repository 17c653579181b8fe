#pragma once
// Closing a resource by its number. Each service of this host keeps and frees its own
// resources (a store, a request, an update), so no resource is open under this registry.
#include "bridge/service.h"

namespace vorna::services {

class ResourcesService : public bridge::Service {
 public:
  std::string_view name() const override { return "resources"; }
  bridge::Reply call(std::string_view command, const bridge::Call& call) override;
};

}  // namespace vorna::services
