/*
 * Converts by the runtime type of the value in both directions: bind_values switches on the JSON
 * type before the statement is stepped, while read_row and row_bytes switch on the SQLite column
 * type and need a statement that stands on a row. Input that does not fit ends in a CommandError.
 * Text and blobs are copied both ways, so neither side depends on the other's memory.
 */
#include "services/sql/values.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "bridge/args.h"

namespace vorna::services::sql {

namespace {

// The index counts from 0 and the message from 1, so a bad first element is reported as value 1.
[[noreturn]] void refuse(std::size_t index, const std::string& problem) {
  throw bridge::CommandError("value " + std::to_string(index + 1) + ": " + problem);
}

void check(sqlite3* db, int rc) {
  if (rc != SQLITE_OK) throw bridge::CommandError(sqlite3_errmsg(db));
}

// An integral double inside the 64-bit range binds as an integer, so 3.0 compares equal to 3
// in INTEGER columns and keys.
bool as_integer(double d, std::int64_t& out) {
  // The largest 64-bit integer, 2^63 - 1, has no exact double and would round up to 2^63. The
  // upper bound is therefore 2^63 itself, excluded, while -2^63 is exact and allowed. So 3.0 gives
  // 3, and 3.5 or 1e19 give false and leave out untouched.
  constexpr double kLimit = 9223372036854775808.0;  // 2^63
  if (!std::isfinite(d) || std::floor(d) != d || d < -kLimit || d >= kLimit) return false;
  out = static_cast<std::int64_t>(d);
  return true;
}

std::vector<unsigned char> as_bytes(const nlohmann::json& array, std::size_t index) {
  std::vector<unsigned char> bytes;
  bytes.reserve(array.size());
  for (const auto& b : array) {
    // Stays -1 for an element that is not a number or has a fraction, so the range check below
    // refuses those too. 255.0 passes as 255, and an unsigned value of 2^63 or more turns negative
    // in the conversion and is refused.
    std::int64_t v = -1;
    if (b.is_number_integer())
      v = b.get<std::int64_t>();
    else if (b.is_number_float())
      as_integer(b.get<double>(), v);
    if (v < 0 || v > 255)
      refuse(index, "an array binds as a blob and must hold byte values (0 to 255)");
    bytes.push_back(static_cast<unsigned char>(v));
  }
  return bytes;
}

}  // namespace

void bind_values(sqlite3* db, sqlite3_stmt* stmt, const nlohmann::json& values) {
  const int expected = sqlite3_bind_parameter_count(stmt);
  // Anything but an array counts as no values, which is accepted only when the statement has no
  // parameters.
  const std::size_t given = values.is_array() ? values.size() : 0;
  if (given != static_cast<std::size_t>(expected))
    throw bridge::CommandError("the query takes " + std::to_string(expected) + " value(s), " +
                               std::to_string(given) + " given");
  for (std::size_t i = 0; i < given; ++i) {
    const nlohmann::json& v = values[i];
    // SQLite numbers its parameters from 1.
    const int slot = static_cast<int>(i) + 1;
    switch (v.type()) {
      case nlohmann::json::value_t::null:
        check(db, sqlite3_bind_null(stmt, slot));
        break;
      case nlohmann::json::value_t::boolean:
        check(db, sqlite3_bind_int64(stmt, slot, v.get<bool>() ? 1 : 0));
        break;
      case nlohmann::json::value_t::number_integer:
        check(db, sqlite3_bind_int64(stmt, slot, v.get<std::int64_t>()));
        break;
      case nlohmann::json::value_t::number_unsigned: {
        auto u = v.get<std::uint64_t>();
        // The JSON parser stores a plain 5 as unsigned, so ordinary positive numbers come through
        // here as well. From 2^63 on the value no longer fits an SQLite integer and binds as a
        // real, which may round it.
        if (u <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
          check(db, sqlite3_bind_int64(stmt, slot, static_cast<std::int64_t>(u)));
        else
          check(db, sqlite3_bind_double(stmt, slot, static_cast<double>(u)));
        break;
      }
      case nlohmann::json::value_t::number_float: {
        std::int64_t n = 0;
        if (as_integer(v.get<double>(), n))
          check(db, sqlite3_bind_int64(stmt, slot, n));
        else
          check(db, sqlite3_bind_double(stmt, slot, v.get<double>()));
        break;
      }
      case nlohmann::json::value_t::string: {
        const auto& s = v.get_ref<const std::string&>();
        // The length is passed, so a zero byte inside the text does not cut it short.
        // SQLITE_TRANSIENT makes SQLite take its own copy, and the JSON value need not outlive
        // this call.
        check(db,
              sqlite3_bind_text64(stmt, slot, s.data(), s.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
        break;
      }
      case nlohmann::json::value_t::array: {
        auto bytes = as_bytes(v, i);
        // An empty vector may have a null data pointer, and SQLite binds a null pointer as NULL.
        if (bytes.empty())
          check(db, sqlite3_bind_zeroblob(stmt, slot, 0));  // an empty blob, not NULL
        else
          check(db, sqlite3_bind_blob64(stmt, slot, bytes.data(), bytes.size(), SQLITE_TRANSIENT));
        break;
      }
      default:
        refuse(i, "an object cannot be bound; send it as JSON text");
    }
  }
}

Row read_row(sqlite3_stmt* stmt) {
  Row row = Row::object();
  const int columns = sqlite3_column_count(stmt);
  for (int c = 0; c < columns; ++c) {
    const char* name = sqlite3_column_name(stmt, c);
    // Two columns of the same name share one cell, and the later one wins: for a.id and b.id the
    // row has a single "id" holding b.id. The reference is good for this column only, since adding
    // the next key may move the cells.
    Row& cell = row[name ? name : ""];
    switch (sqlite3_column_type(stmt, c)) {
      case SQLITE_INTEGER:
        cell = static_cast<std::int64_t>(sqlite3_column_int64(stmt, c));
        break;
      case SQLITE_FLOAT:
        cell = sqlite3_column_double(stmt, c);
        break;
      case SQLITE_TEXT: {
        // The text is fetched before its size: the fetch may convert the value to UTF-8, and the
        // size then counts the converted bytes.
        auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, c));
        cell = std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt, c)));
        break;
      }
      case SQLITE_BLOB: {
        auto* data = static_cast<const unsigned char*>(sqlite3_column_blob(stmt, c));
        const int size = sqlite3_column_bytes(stmt, c);
        // Starts as an array, so an empty blob reads back as [] and stays distinct from NULL.
        Row bytes = Row::array();
        for (int i = 0; i < size; ++i) bytes.push_back(static_cast<int>(data[i]));
        cell = std::move(bytes);
        break;
      }
      default:
        cell = nullptr;
    }
  }
  return row;
}

}  // namespace vorna::services::sql

namespace vorna::services::sql {

// An estimate made without building the row; characters that need escaping are not counted extra.
// A row with id 7 and name "Ann" counts 2 + (2 + 4 + 20) + (4 + 4 + 5) = 41 bytes, against 21 in
// the finished text.
std::size_t row_bytes(sqlite3_stmt* stmt) {
  std::size_t bytes = 2;  // {}
  const int columns = sqlite3_column_count(stmt);
  for (int c = 0; c < columns; ++c) {
    const char* name = sqlite3_column_name(stmt, c);
    bytes += (name ? std::char_traits<char>::length(name) : 0) + 4;  // "name":,
    // The type first: asking the size of a number would turn it into text.
    switch (sqlite3_column_type(stmt, c)) {
      case SQLITE_TEXT:
        bytes += static_cast<std::size_t>(sqlite3_column_bytes(stmt, c)) + 2;
        break;
      case SQLITE_BLOB:
        // Up to three digits and a comma a byte.
        bytes += static_cast<std::size_t>(sqlite3_column_bytes(stmt, c)) * 4 + 2;
        break;
      default:
        bytes += 20;
    }
  }
  return bytes;
}

}  // namespace vorna::services::sql
