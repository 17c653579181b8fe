/*
 * Answers with the address of the linked-in table and marks the program as the test host.
 */
#include "checks/check_pages.h"

#include "vorna_checks_check_pages_table.h"

namespace vorna::checks {

const pages::Table* check_pages() { return &check_pages_table(); }

bool is_test_host() { return true; }

}  // namespace vorna::checks
