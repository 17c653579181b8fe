#pragma once
// The file-system service: whole files, folders and renames, each path checked against the
// command's scope before it is touched.
#include <cstdint>

#include "bridge/service.h"
#include "services/fs/file_ops.h"

namespace vorna {
struct HostEnv;
}

namespace vorna::services {

class FsService : public bridge::Service {
 public:
  // `max_read_bytes` bounds a whole-file read; ranged reads are bounded piece by piece.
  explicit FsService(HostEnv& env, std::uint64_t max_read_bytes = fs_ops::kDefaultMaxRead)
      : env_(env), max_read_bytes_(max_read_bytes) {}

  std::string_view name() const override { return "fs"; }
  bridge::Reply call(std::string_view command, const bridge::Call& call) override;

 private:
  bridge::Reply write(std::string_view command, const bridge::Call& call) const;
  bridge::Reply rename(const bridge::Call& call) const;
  bridge::Reply copy(const bridge::Call& call) const;

  HostEnv& env_;
  std::uint64_t max_read_bytes_;
};

}  // namespace vorna::services
