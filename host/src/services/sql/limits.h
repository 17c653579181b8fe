#pragma once
// How far the SQL service goes for one caller: how long a statement may run, how large a query
// and an answer may be, and how long transactions may sit idle or callers wait.
#include <chrono>
#include <cstddef>

#include "services/sql/transactions.h"

namespace vorna::services::sql {

struct StatementLimits {
  // Long enough for the biggest report over 100,000 invoices.
  Clock::duration deadline = std::chrono::seconds(30);
  std::size_t sql_bytes = std::size_t{1} << 20;      // the text of one query
  std::size_t value_bytes = std::size_t{64} << 20;   // one text or blob value
  std::size_t answer_bytes = std::size_t{64} << 20;  // the rows of one answer, roughly as sent
  std::size_t cached_sql_bytes = 4096;  // longer queries are prepared anew on every call
};

struct Limits {
  TransactionLimits transactions;
  StatementLimits statements;
};

// The environment variable that lowers the statement deadline (milliseconds), for tests of a
// real host process. A value above the built-in deadline, or not a number, is ignored.
inline constexpr const char* kDeadlineVariable = "VORNA_SQL_STATEMENT_DEADLINE_MS";

// The built-in limits, with the deadline from kDeadlineVariable when it is set.
Limits limits_from_environment();

}  // namespace vorna::services::sql
