#pragma once
// The compiled context: configuration, page table and permission table. It only refers to the
// read-only tables compiled into the program.
#include <optional>
#include <string>

#include "config/app_config.h"

namespace vorna::pages {
struct Table;
}

namespace vorna {

struct Context {
  const config::AppConfig* config = nullptr;
  const pages::Table* pages = nullptr;
  // The test host's check pages under "/checks/"; null in the shipped program.
  const pages::Table* check_pages = nullptr;
};

// Builds the context on a thread of its own with an 8 MiB stack and joins it. On failure the
// message is written to stderr and the process ends with exit code 101.
Context build_context();

}  // namespace vorna
