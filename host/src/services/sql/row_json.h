#pragma once
// The rows of a select written straight as the JSON text the page receives: a large answer
// is built once, without a JSON value for each cell.
#include <sqlite3.h>

#include <string>
#include <string_view>
#include <vector>

namespace vorna::services::sql {

// Writes the current row of a statement as one object, keyed by column name or alias in
// result order (a name that repeats keeps its first place and its last value): NULL as null,
// integers and finite reals as numbers (others as null), text as a string (bytes that are not
// UTF-8 as U+FFFD), a blob as an array of byte values.
class RowJsonWriter {
 public:
  explicit RowJsonWriter(sqlite3_stmt* stmt);
  void append(sqlite3_stmt* stmt, std::string& out) const;

 private:
  struct Field {
    std::string key;  // "name":
    int column;
  };
  std::vector<Field> fields_;
};

// Appends `text` as a JSON string.
void append_json_string(std::string& out, std::string_view text);

}  // namespace vorna::services::sql
