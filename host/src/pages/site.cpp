/*
 * Chooses the table for a request by its path prefix and passes the unchanged path on to the
 * single-table serve.
 */
#include "pages/site.h"

namespace vorna::pages {

bool is_check_path(std::string_view request_path) {
  constexpr std::string_view kFolder = "/checks";
  if (!request_path.starts_with(kFolder)) return false;
  const std::string_view rest = request_path.substr(kFolder.size());
  // The folder name must end here: "/checks?x" matches, "/checksum" does not.
  return rest.empty() || rest.front() == '/' || rest.front() == '?' || rest.front() == '#';
}

Response serve(const Site& site, std::string_view request_path,
               std::string_view configured_policy) {
  if (site.checks && is_check_path(request_path))
    return serve(*site.checks, request_path, configured_policy);
  return serve(site.main, request_path, configured_policy);
}

}  // namespace vorna::pages
