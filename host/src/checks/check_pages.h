#pragma once
// The check pages: a page table of their own that only the test host carries. The flavour a
// program links decides which definition it gets (checks/none.cpp or checks/embedded.cpp).
namespace vorna::pages {
struct Table;
}

namespace vorna::checks {

// The check pages' table, or nullptr in a program without them.
const pages::Table* check_pages();

// True in the test host only: it takes the desktop options that tests drive the window with
// (--start-path, --print-to-file).
bool is_test_host();

}  // namespace vorna::checks
