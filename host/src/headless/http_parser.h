#pragma once
// An HTTP/1.1 request parser for the headless host: request line, headers and a
// Content-Length body. Pure, so the fuzzer can drive it. Lines end in CRLF; a bare LF is
// refused at once rather than waited on.
#include <cstddef>
#include <string>
#include <string_view>

#include "bridge/message.h"

namespace vorna::headless {

struct HttpRequest {
  std::string method;
  std::string target;  // as sent: path, query and all, still percent-encoded
  std::string version;
  bridge::Headers headers;
  std::string body;
  std::size_t content_length = 0;  // as announced; the body may not have been read yet
  bool keep_alive = true;
};

enum class ParseStatus { kIncomplete, kComplete, kError };

struct ParseResult {
  ParseStatus status = ParseStatus::kIncomplete;
  std::size_t consumed = 0;  // bytes of the buffer that made up the request
  int error_status = 0;      // HTTP status to answer with when status is kError
  std::string error;
};

struct ParseLimits {
  std::size_t max_header_bytes = 64 * 1024;
  std::size_t max_body_bytes = 1024 * 1024;
};

// The request line and the headers only: on kComplete, `consumed` covers the head and
// `out.content_length` tells how many body bytes follow. The body's size is not judged here,
// so the caller can decide (by command, by key) before reading any of it.
ParseResult parse_head(std::string_view buffer, HttpRequest& out, const ParseLimits& limits = {});

// The head and the whole body.
ParseResult parse_request(std::string_view buffer, HttpRequest& out,
                          const ParseLimits& limits = {});

}  // namespace vorna::headless
