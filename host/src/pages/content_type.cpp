/*
 * Works out the content type of a page file, first from the bytes it starts with and, when these
 * match no known signature, from its name's extension. Bytes win over the name, so PNG data called
 * "a.txt" is still image/png. The name lookup has an answer for every input, falling back to
 * text/html, while the signature lookups may answer nullopt. The image-only lookup is separate and
 * stricter: it also knows BMP and checks an icon's first entry. Nothing here keeps state.
 */
#include "pages/content_type.h"

#include <array>
#include <cstdint>
#include <string>

namespace vorna::pages {
namespace {

using namespace std::string_view_literals;

struct Signature {
  std::size_t offset;
  std::string_view magic;
  std::string_view type;
};

// RIFF....WEBP needs two checks; it is handled on its own below.
constexpr std::array kSignatures = {
    Signature{0, "\x89PNG\r\n\x1a\n"sv, "image/png"sv},
    Signature{0, "\xff\xd8\xff"sv, "image/jpeg"sv},
    Signature{0, "GIF87a"sv, "image/gif"sv},
    Signature{0, "GIF89a"sv, "image/gif"sv},
    Signature{0, "\x00\x00\x01\x00"sv, "image/vnd.microsoft.icon"sv},
    Signature{0, "wOFF"sv, "font/woff"sv},
    Signature{0, "wOF2"sv, "font/woff2"sv},
    Signature{0, "\x00\x01\x00\x00"sv, "font/ttf"sv},
    Signature{0, "OTTO"sv, "font/otf"sv},
    Signature{0, "%PDF-"sv, "application/pdf"sv},
};

struct Extension {
  std::string_view extension;
  std::string_view type;
};

constexpr std::array kExtensions = {
    Extension{"css"sv, "text/css"sv},          Extension{"csv"sv, "text/csv"sv},
    Extension{"html"sv, "text/html"sv},        Extension{"ico"sv, "image/vnd.microsoft.icon"sv},
    Extension{"js"sv, "text/javascript"sv},    Extension{"mjs"sv, "text/javascript"sv},
    Extension{"json"sv, "application/json"sv}, Extension{"txt"sv, "text/plain"sv},
    Extension{"svg"sv, "image/svg+xml"sv},
};

bool has_at(std::string_view bytes, std::size_t offset, std::string_view magic) {
  // The size test comes first because substr throws when the offset lies past the end; input that
  // is too short is simply no match.
  return bytes.size() >= offset + magic.size() && bytes.substr(offset, magic.size()) == magic;
}

std::uint32_t little_endian32(std::string_view bytes, std::size_t offset) {
  std::uint32_t value = 0;
  // The caller must have checked that four bytes follow the offset. Going through unsigned char
  // keeps a byte of 0x80 or more from sign-extending over the higher bits. Bytes 28 00 00 00 give
  // 40.
  for (std::size_t i = 0; i < 4; ++i)
    value |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[offset + i])) << (8 * i);
  return value;
}

// "BM" alone is too weak a mark: the size of the header that follows must be one of the known ones.
bool is_bmp(std::string_view bytes) {
  // 18 bytes are the 14-byte file header plus the four-byte size read next.
  if (bytes.size() < 18 || !has_at(bytes, 0, "BM"sv)) return false;
  const std::uint32_t header = little_endian32(bytes, 14);
  return header == 12 || header == 40 || header == 52 || header == 56 || header == 64 ||
         header == 108 || header == 124;
}

// Reserved 0, type 1 (icon), then at least one image whose entry is well formed.
bool is_ico(std::string_view bytes) {
  // 22 bytes hold the 6-byte directory and one 16-byte entry, so the reads below stay in range.
  // The sv suffix keeps the zero bytes; as a plain C string the mark would be empty and match
  // anything.
  if (bytes.size() < 22 || !has_at(bytes, 0, "\x00\x00\x01\x00"sv)) return false;
  const auto count = static_cast<unsigned char>(bytes[4]) | static_cast<unsigned char>(bytes[5])
                                                                << 8;
  return count > 0 && bytes[9] == 0;  // the first entry's reserved byte
}

}  // namespace

std::optional<std::string_view> image_type_from_signature(std::string_view bytes) {
  if (has_at(bytes, 0, "RIFF"sv) && has_at(bytes, 8, "WEBP"sv)) return "image/webp"sv;
  if (has_at(bytes, 0, "\x89PNG\r\n\x1a\n"sv)) return "image/png"sv;
  if (has_at(bytes, 0, "\xff\xd8\xff"sv)) return "image/jpeg"sv;
  if (has_at(bytes, 0, "GIF87a"sv) || has_at(bytes, 0, "GIF89a"sv)) return "image/gif"sv;
  if (is_bmp(bytes)) return "image/bmp"sv;
  if (is_ico(bytes)) return "image/vnd.microsoft.icon"sv;
  return std::nullopt;
}

std::optional<std::string_view> content_type_from_signature(std::string_view bytes) {
  if (has_at(bytes, 0, "RIFF"sv) && has_at(bytes, 8, "WEBP"sv)) return "image/webp"sv;
  for (const Signature& s : kSignatures) {
    if (has_at(bytes, s.offset, s.magic)) return s.type;
  }
  return std::nullopt;
}

std::string_view content_type_from_extension(std::string_view name) {
  // Without a slash, npos + 1 wraps to 0 and the whole name is kept. Cutting the directories first
  // keeps their dots out: "v1.2/readme" has no extension.
  const std::string_view file = name.substr(name.find_last_of('/') + 1);
  const std::size_t dot = file.find_last_of('.');
  if (dot == std::string_view::npos) return "text/html"sv;
  // A copy, since it is lowercased to match the table: "Logo.SVG" looks up "svg".
  std::string extension(file.substr(dot + 1));
  for (char& c : extension) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  for (const Extension& e : kExtensions) {
    if (e.extension == extension) return e.type;
  }
  return "text/html"sv;
}

std::string_view content_type(std::string_view name, std::string_view bytes) {
  if (const auto by_signature = content_type_from_signature(bytes)) return *by_signature;
  return content_type_from_extension(name);
}

}  // namespace vorna::pages
