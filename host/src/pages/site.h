#pragma once

#include <string_view>

#include "pages/serve.h"
#include "pages/table.h"

namespace vorna::pages {

// The pages one program answers: its own export and, in the test host only, the check pages,
// a table of their own whose keys all start with "/checks/".
struct Site {
  const Table& main;
  const Table* checks = nullptr;
};

// True for a request path inside the check pages' folder ("/checks" or "/checks/...").
bool is_check_path(std::string_view request_path);

// Serves a request from the table it belongs to: a path under "/checks/" from the check pages
// when the program has them, everything else (and every path of a program without them) from
// the program's own export.
Response serve(const Site& site, std::string_view request_path, std::string_view configured_policy);

}  // namespace vorna::pages
