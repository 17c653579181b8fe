/*
 * Takes the target path and the options of a file write out of the request headers and leaves the
 * body untouched. Each problem ends in args.fail, which must not return, since the lines after it
 * use the value just checked.
 */
#include "services/fs/raw_request.h"

#include "bridge/json_text.h"
#include "util/percent.h"

namespace vorna::services::fs_ops {

RawWrite read_raw_write(const bridge::Request& request, const bridge::Args& args) {
  if (!request.raw)
    args.fail("path",
              "the file's bytes must come as a raw request body with `path` and `options` headers");
  RawWrite write;
  auto path = request.headers.find("path");
  if (path == request.headers.end()) args.fail("path", "the request has no `path` header");
  if (!util::percent_decode(path->second, write.path))
    args.fail("path", "the `path` header is not percent-encoded correctly");

  // Starting from an empty object means that a missing header and one holding JSON `null` give the
  // same result: no options set.
  write.options = bridge::Json::object();
  if (auto options = request.headers.find("options"); options != request.headers.end()) {
    bridge::Json parsed = bridge::parse_json_or_discarded(options->second);
    if (parsed.is_discarded()) args.fail("options", "the `options` header is not JSON");
    if (parsed.is_object())
      write.options = std::move(parsed);
    else if (!parsed.is_null())
      args.fail("options", "the `options` header must hold a JSON object");
  }
  return write;
}

}  // namespace vorna::services::fs_ops
