/*
 * Turns SQLite rows into JSON text by appending straight to the caller's string. The RowJsonWriter
 * constructor escapes the column names once and settles which column feeds each key; append() then
 * runs per row, picks a format from the cell's storage type and does not step the statement. The
 * same statement must serve both, since the stored column numbers are taken from it. Names and
 * text cells share one escaping routine, which also replaces bytes that are not UTF-8.
 */
#include "services/sql/row_json.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace vorna::services::sql {

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// The length of the well-formed UTF-8 sequence at `p`, or 0 when it is not one.
std::size_t utf8_length(const unsigned char* p, std::size_t left) {
  const unsigned char b = p[0];
  // `left` is checked before the byte is read, so a sequence cut off by the end of the text counts
  // as malformed instead of reading past it.
  auto tail = [&](std::size_t i, unsigned char low = 0x80, unsigned char high = 0xBF) {
    return i < left && p[i] >= low && p[i] <= high;
  };
  if (b < 0x80) return 1;
  if (b >= 0xC2 && b <= 0xDF) return tail(1) ? 2 : 0;
  // The narrower second byte after E0 and F0 shuts out overlong forms, after ED the surrogates,
  // and after F4 anything above U+10FFFF.
  if (b == 0xE0) return tail(1, 0xA0) && tail(2) ? 3 : 0;
  if ((b >= 0xE1 && b <= 0xEC) || b == 0xEE || b == 0xEF) return tail(1) && tail(2) ? 3 : 0;
  if (b == 0xED) return tail(1, 0x80, 0x9F) && tail(2) ? 3 : 0;
  if (b == 0xF0) return tail(1, 0x90) && tail(2) && tail(3) ? 4 : 0;
  if (b >= 0xF1 && b <= 0xF3) return tail(1) && tail(2) && tail(3) ? 4 : 0;
  if (b == 0xF4) return tail(1, 0x80, 0x8F) && tail(2) && tail(3) ? 4 : 0;
  return 0;
}

void append_number(std::string& out, std::int64_t value) {
  // The longest value, -9223372036854775808, takes 20 characters, so to_chars cannot run out of
  // room and `ec` needs no check.
  char buffer[24];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  out.append(buffer, end);
}

void append_number(std::string& out, double value) {
  if (!std::isfinite(value)) {
    out += "null";
    return;
  }
  // The shortest text that reads back as the same double.
  char buffer[32];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  out.append(buffer, end);
}

}  // namespace

void append_json_string(std::string& out, std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  out += '"';
  const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
  const std::size_t size = text.size();
  std::size_t i = 0;
  while (i < size) {
    const unsigned char c = bytes[i];
    if (c >= 0x80) {
      const std::size_t n = utf8_length(bytes + i, size - i);
      if (n == 0) {
        out += kReplacement;
        // Only one byte is skipped, so a good character after a broken lead byte survives: C3 41
        // gives U+FFFD and then A.
        ++i;
      } else {
        out.append(text.data() + i, n);
        i += n;
      }
      continue;
    }
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\b':
        out += "\\b";
        break;
      case '\f':
        out += "\\f";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (c < 0x20) {
          out += "\\u00";
          out += kHex[c >> 4];
          out += kHex[c & 0xF];
        } else {
          out += static_cast<char>(c);
        }
    }
    ++i;
  }
  out += '"';
}

RowJsonWriter::RowJsonWriter(sqlite3_stmt* stmt) {
  const int columns = sqlite3_column_count(stmt);
  for (int c = 0; c < columns; ++c) {
    const char* raw = sqlite3_column_name(stmt, c);
    std::string key;
    append_json_string(key, raw ? std::string_view(raw) : std::string_view());
    key += ':';
    bool repeated = false;
    // For the columns a, b, a the fields end as a from column 2 and b from column 1, so the row 1,
    // 2, 3 is written {"a":3,"b":2}.
    for (Field& field : fields_) {
      if (field.key == key) {
        field.column = c;
        repeated = true;
        break;
      }
    }
    if (!repeated) fields_.push_back({std::move(key), c});
  }
}

void RowJsonWriter::append(sqlite3_stmt* stmt, std::string& out) const {
  out += '{';
  bool first = true;
  for (const Field& field : fields_) {
    if (!first) out += ',';
    first = false;
    out += field.key;
    const int c = field.column;
    switch (sqlite3_column_type(stmt, c)) {
      case SQLITE_INTEGER:
        append_number(out, static_cast<std::int64_t>(sqlite3_column_int64(stmt, c)));
        break;
      case SQLITE_FLOAT:
        append_number(out, sqlite3_column_double(stmt, c));
        break;
      case SQLITE_TEXT: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, c));
        // Asked after sqlite3_column_text, which may convert the cell, so the size is that of the
        // UTF-8 text; embedded NULs are counted too.
        const auto size = static_cast<std::size_t>(sqlite3_column_bytes(stmt, c));
        append_json_string(out, std::string_view(text ? text : "", text ? size : 0));
        break;
      }
      case SQLITE_BLOB: {
        const auto* data = static_cast<const unsigned char*>(sqlite3_column_blob(stmt, c));
        const int size = sqlite3_column_bytes(stmt, c);
        out += '[';
        for (int i = 0; i < size; ++i) {
          if (i) out += ',';
          append_number(out, static_cast<std::int64_t>(data[i]));
        }
        out += ']';
        break;
      }
      default:
        out += "null";
    }
  }
  out += '}';
}

}  // namespace vorna::services::sql
