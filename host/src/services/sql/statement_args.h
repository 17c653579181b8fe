#pragma once
// The arguments of the statement commands (execute, select, batch) as a page sends them, read
// and checked before anything reaches the database.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "bridge/args.h"

namespace vorna::services::sql {

struct Statement {
  std::string query;
  const bridge::Json* values;  // always an array; points into the arguments or to an empty one
};

struct StatementCall {
  std::string db;
  Statement statement;
  std::int64_t tx = 0;  // 0: outside any transaction
};

struct BatchCall {
  std::string db;
  std::vector<Statement> statements;
  std::int64_t tx = 0;
};

// `db`, `query`, optional `values` (an array) and optional `tx` (a positive id). A query
// longer than `max_sql_bytes` is refused. Throws bridge::CommandError.
StatementCall read_statement_call(const bridge::Args& args, std::size_t max_sql_bytes);

// `db`, `statements` (an array of {`query`, `values`}) and optional `tx`.
BatchCall read_batch_call(const bridge::Args& args, std::size_t max_sql_bytes);

}  // namespace vorna::services::sql
