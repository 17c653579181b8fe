#pragma once
// The two file-writing commands come as raw requests: the bytes in the body, the
// percent-encoded `path` and the JSON `options` in headers.
#include <string>

#include "bridge/args.h"
#include "bridge/message.h"

namespace vorna::services::fs_ops {

struct RawWrite {
  std::string path;      // decoded
  bridge::Json options;  // an object (empty when the header is absent)
};

// Reads the headers; a missing path, a malformed escape or options that are not a JSON object
// fail with an error naming the command.
RawWrite read_raw_write(const bridge::Request& request, const bridge::Args& args);

}  // namespace vorna::services::fs_ops
