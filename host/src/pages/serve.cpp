/*
 * Answers one page request as a chain of steps: normalise the path, resolve it to an entry,
 * decompress the bytes, set the type and, for HTML, compose the policy. A failing step ends the
 * chain with a plain-text error.
 */
#include "pages/serve.h"

#include "pages/brotli.h"
#include "pages/content_type.h"
#include "pages/policy.h"
#include "pages/request_path.h"

namespace vorna::pages {
namespace {

Response plain_text(int status, std::string body) {
  return Response{status, std::move(body), "text/plain", std::nullopt};
}

// Semicolons count as blank too, so a policy such as " ; " adds no header.
bool is_blank(std::string_view text) {
  return text.find_first_not_of(" \t\r\n\f;") == std::string_view::npos;
}

}  // namespace

Response serve(const Table& table, std::string_view request_path,
               std::string_view configured_policy) {
  const std::optional<std::string> path = normalise_request_path(request_path);
  if (!path) return plain_text(400, "malformed request path");

  const std::optional<Resolved> found = resolve(table, *path);
  // The 404 needs a start page in the table; without one, a missing image falls through to the 500
  // below.
  if (!found && is_image_name(*path) && table.find("/index.html"))
    return plain_text(404, "asset not found: " + *path);
  if (!found) return plain_text(500, "asset not found: " + *path);

  std::optional<std::string> bytes =
      decompress(table.compressed(*found->entry), found->entry->size);
  if (!bytes) return plain_text(500, "asset damaged: " + found->name);

  Response response{200, std::move(*bytes), {}, std::nullopt};
  response.content_type = std::string(content_type(found->name, response.body));
  // The test uses the key that was found, so a request for "/about" answered by "/about.html" gets
  // a policy.
  if (is_html_name(found->name) && !is_blank(configured_policy)) {
    response.policy = compose_policy(configured_policy, table.global_script_hashes,
                                     table.page_hashes(*found->entry));
  }
  return response;
}

}  // namespace vorna::pages
