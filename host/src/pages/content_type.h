#pragma once

#include <optional>
#include <string_view>

namespace vorna::pages {

// The type a known file signature at the start of the bytes gives (images, fonts, PDF).
std::optional<std::string_view> content_type_from_signature(std::string_view bytes);

// The image type the bytes' own signature shows: PNG, JPEG, GIF, WebP, BMP or ICO; nullopt for
// anything else, whatever the file is called. Only images pass, so a file that only claims to
// be one (a database, a page, a key) is never handed out as something a browser would run.
std::optional<std::string_view> image_type_from_signature(std::string_view bytes);

// The type of the name's extension (any letter case); "text/html" for any other extension and
// for a name without one, since such names are routes.
std::string_view content_type_from_extension(std::string_view name);

// Signature first, then the extension.
std::string_view content_type(std::string_view name, std::string_view bytes);

}  // namespace vorna::pages
