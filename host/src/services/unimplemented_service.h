#pragma once
// A registered service whose commands are not built yet: every command is refused clearly.
#include <string>

#include "bridge/service.h"

namespace vorna::services {

class UnimplementedService : public bridge::Service {
 public:
  explicit UnimplementedService(std::string name) : name_(std::move(name)) {}
  std::string_view name() const override { return name_; }
  bridge::Reply call(std::string_view command, const bridge::Call&) override {
    return bridge::Reply::error("Command plugin:" + name_ + "|" + std::string(command) +
                                " is not available in this build");
  }

 private:
  std::string name_;
};

}  // namespace vorna::services
