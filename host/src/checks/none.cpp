/*
 * Answers that there is no check table and that the program is not the test host.
 */
#include "checks/check_pages.h"

namespace vorna::checks {

const pages::Table* check_pages() { return nullptr; }

bool is_test_host() { return false; }

}  // namespace vorna::checks
