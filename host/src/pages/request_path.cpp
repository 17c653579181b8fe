#include "pages/request_path.h"

#include <array>

namespace vorna::pages {
namespace {

int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::optional<std::string> percent_decode(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\0') return std::nullopt;
    if (c != '%') {
      out.push_back(c);
      continue;
    }
    if (text.size() - i < 3) return std::nullopt;
    const int high = hex_value(text[i + 1]);
    const int low = hex_value(text[i + 2]);
    if (high < 0 || low < 0) return std::nullopt;
    const int byte = high * 16 + low;
    if (byte == 0) return std::nullopt;
    out.push_back(static_cast<char>(byte));
    i += 2;
  }
  return out;
}

}  // namespace

std::optional<std::string> normalise_request_path(std::string_view request_path) {
  std::string_view path = request_path.substr(0, request_path.find_first_of("?#"));
  if (path.ends_with('/')) path.remove_suffix(1);
  std::optional<std::string> decoded = percent_decode(path);
  if (!decoded) return std::nullopt;
  if (decoded->empty()) return std::string("index.html");
  if (decoded->front() == '/') decoded->erase(0, 1);
  return decoded;
}

std::optional<Resolved> resolve(const Table& table, std::string_view normalised_path) {
  const std::string base = "/" + std::string(normalised_path);
  const std::array<std::string, 4> candidates = {base, base + ".html", base + "/index.html",
                                                 std::string("/index.html")};
  for (const std::string& name : candidates) {
    if (const Entry* entry = table.find(name)) return Resolved{entry, name};
  }
  return std::nullopt;
}

bool is_html_name(std::string_view name) {
  constexpr std::string_view kSuffix = ".html";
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
