/*
 * Turns a raw request path into a table key and finds the entry for it. normalise_request_path
 * gives a name without its leading slash, and resolve puts the slash back before it tries the
 * possible keys in turn.
 */
#include "pages/request_path.h"

#include <array>

#include "util/percent.h"

namespace vorna::pages {

std::optional<std::string> normalise_request_path(std::string_view request_path) {
  // The cut comes before decoding, so an encoded "%3F" or "%23" stays part of the name.
  std::string_view path = request_path.substr(0, request_path.find_first_of("?#"));
  if (path.ends_with('/')) path.remove_suffix(1);
  std::optional<std::string> decoded = util::percent_decode_text(path);
  if (!decoded) return std::nullopt;
  if (decoded->empty()) return std::string("index.html");
  if (decoded->front() == '/') decoded->erase(0, 1);
  return decoded;
}

bool is_image_name(std::string_view name) {
  const auto dot = name.rfind('.');
  // A '/' after the last dot means the dot belongs to a folder, as in "a.png/b", so the name has
  // no extension.
  if (dot == std::string_view::npos || name.find('/', dot) != std::string_view::npos) return false;
  std::string extension(name.substr(dot + 1));
  for (char& c : extension)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  for (std::string_view image : {"png", "ico", "jpg", "jpeg", "gif", "webp", "svg", "bmp"})
    if (extension == image) return true;
  return false;
}

std::optional<Resolved> resolve(const Table& table, std::string_view normalised_path) {
  const std::string base = "/" + std::string(normalised_path);
  if (is_image_name(normalised_path)) {
    if (const Entry* entry = table.find(base)) return Resolved{entry, base};
    return std::nullopt;
  }
  // The order decides which file wins: "docs" tries "/docs", "/docs.html", "/docs/index.html" and
  // last the start page.
  const std::array<std::string, 4> candidates = {base, base + ".html", base + "/index.html",
                                                 std::string("/index.html")};
  for (const std::string& name : candidates) {
    if (const Entry* entry = table.find(name)) return Resolved{entry, name};
  }
  return std::nullopt;
}

bool is_html_name(std::string_view name) {
  constexpr std::string_view kSuffix = ".html";
  // Keeps the subtraction below from wrapping for names shorter than the suffix.
  if (name.size() < kSuffix.size()) return false;
  const std::string_view tail = name.substr(name.size() - kSuffix.size());
  for (std::size_t i = 0; i < kSuffix.size(); ++i) {
    char c = tail[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != kSuffix[i]) return false;
  }
  return true;
}

}  // namespace vorna::pages
