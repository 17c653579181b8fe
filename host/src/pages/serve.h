#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "pages/table.h"

namespace vorna::pages {

struct Response {
  int status;
  std::string body;
  std::string content_type;
  std::optional<std::string> policy;  // the Content-Security-Policy header, for HTML pages
};

// Answers a request for a page of the table. The path may carry a query and a fragment. The
// caller adds Access-Control-Allow-Origin to every answer, errors included.
//
//   200  the file, with its content type; HTML pages get the composed policy when one is
//        configured (a blank configured policy means none)
//   400  a path that cannot name a file (bad percent-encoding, NUL): refused rather than served
//        as the start page, so a broken link shows up instead of silently landing on "/"
//   404  "asset not found: <path>" for an image that is not in the table
//   500  "asset not found: <path>" when even index.html is missing, or a damaged entry
Response serve(const Table& table, std::string_view request_path,
               std::string_view configured_policy);

}  // namespace vorna::pages
