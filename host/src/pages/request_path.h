#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "pages/table.h"

namespace vorna::pages {

// The table path a request asks for: query and fragment dropped, one trailing "/" dropped,
// percent-decoded, "index.html" when empty, the leading "/" dropped. Dot segments are kept as
// they are: a path is only ever a key of the table, so "/a/../b" must not turn into "/b".
// Answers nullopt for a path that cannot name a file: a "%" without two hex digits after it, or
// a NUL byte (raw or "%00"), which no key holds.
std::optional<std::string> normalise_request_path(std::string_view request_path);

struct Resolved {
  const Entry* entry;
  std::string name;  // the key it was found under; decides HTML-ness and the policy
};

// Looks a normalised path up as "/<p>", "/<p>.html", "/<p>/index.html", then "/index.html".
// nullopt when even "/index.html" is missing, and for an image that is not in the table: the
// start page in its place would only be a broken image of the wrong type.
std::optional<Resolved> resolve(const Table& table, std::string_view normalised_path);

// True for a name ending in an image's extension (png, ico, jpg, ...; any letter case).
bool is_image_name(std::string_view name);

// True for a name ending in ".html" (any letter case), the pages that get a policy.
bool is_html_name(std::string_view name);

}  // namespace vorna::pages
