#include "services/fs/raw_request.h"

namespace vorna::services::fs_ops {
namespace {

int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

bool percent_decode(std::string_view in, std::string& out) {
  out.clear();
  for (std::size_t i = 0; i < in.size(); ++i) {
    if (in[i] != '%') {
      out.push_back(in[i]);
      continue;
    }
    int hi = i + 1 < in.size() ? hex_value(in[i + 1]) : -1;
    int lo = i + 2 < in.size() ? hex_value(in[i + 2]) : -1;
    if (hi < 0 || lo < 0) return false;
    out.push_back(static_cast<char>(hi * 16 + lo));
    i += 2;
  }
  return true;
}

RawWrite read_raw_write(const bridge::Request& request, const bridge::Args& args) {
  if (!request.raw)
    args.fail("path",
              "the file's bytes must come as a raw request body with `path` and `options` headers");
  RawWrite write;
  auto path = request.headers.find("path");
  if (path == request.headers.end()) args.fail("path", "the request has no `path` header");
  if (!percent_decode(path->second, write.path))
    args.fail("path", "the `path` header is not percent-encoded correctly");

  write.options = bridge::Json::object();
  if (auto options = request.headers.find("options"); options != request.headers.end()) {
    bridge::Json parsed = bridge::Json::parse(options->second, nullptr, false);
    if (parsed.is_discarded()) args.fail("options", "the `options` header is not JSON");
    if (parsed.is_object())
      write.options = std::move(parsed);
    else if (!parsed.is_null())
      args.fail("options", "the `options` header must hold a JSON object");
  }
  return write;
}

}  // namespace vorna::services::fs_ops
