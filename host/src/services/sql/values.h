#pragma once
// Between the bridge's JSON values and SQLite's: binding the positional values of a
// statement, and reading a result row back.
#include <sqlite3.h>

#include <cstddef>

#include <nlohmann/json.hpp>

namespace vorna::services::sql {

// A row keeps its columns in result order.
using Row = nlohmann::ordered_json;

// Binds `values` (a JSON array) to the statement's parameters in order: null; a boolean as
// 0 or 1; a number as an integer when it is integral and fits, else as a real; a string as
// text; an array of byte values as a blob. The count must match the statement's parameters.
void bind_values(sqlite3* db, sqlite3_stmt* stmt, const nlohmann::json& values);

// The current row as an object keyed by column name or alias: NULL as null, integers and
// reals as numbers, text as a string, a blob as an array of byte values.
Row read_row(sqlite3_stmt* stmt);

// About as many bytes as the current row takes in the answer sent to the page.
std::size_t row_bytes(sqlite3_stmt* stmt);

}  // namespace vorna::services::sql
