/*
 * Turns the arguments of execute, select and batch into plain structs, throwing on the first one
 * that does not fit. Query text is copied, but `values` stays a pointer into the arguments when
 * they supply it, so these must outlive the returned call. A batch is read to its end before it is
 * handed back, so a bad last entry stops the whole list before any of it runs.
 */
#include "services/sql/statement_args.h"

#include <cmath>

namespace vorna::services::sql {

namespace {

using bridge::Json;

const Json& no_values() {
  // One static array serves every call without values, so the pointer to it stays valid after the
  // function returns.
  static const Json kNone = Json::array();
  return kNone;
}

std::string too_long(std::size_t size, std::size_t max) {
  return "the query is " + std::to_string(size) + " bytes long; a query may be at most " +
         std::to_string(max) + " bytes";
}

std::int64_t read_tx(const bridge::Args& args) {
  const Json* v = args.opt_value("tx");
  if (!v || v->is_null()) return 0;
  std::int64_t tx = 0;
  if (v->is_number_integer()) {
    tx = v->get<std::int64_t>();
  } else if (v->is_number_unsigned()) {
    args.fail("tx", "expected a transaction id");
  } else if (v->is_number_float()) {
    // An id may also arrive as a real: 5.0 is taken as 5, 5.5 is refused. The upper bound is 2^53
    // - 1, up to which a double holds every integer exactly.
    const double d = v->get<double>();
    // Checked before the conversion: a double outside the range has no integer value.
    if (!std::isfinite(d) || std::floor(d) != d || d < 1 || d > 9007199254740991.0)
      args.fail("tx", "expected a transaction id");
    tx = static_cast<std::int64_t>(d);
  } else {
    args.fail("tx", "expected a transaction id");
  }
  // Refuses an explicit 0, which would otherwise read as no transaction, and integers from 2^63
  // up, which turn negative in the conversion above.
  if (tx <= 0) args.fail("tx", "expected a transaction id");
  return tx;
}

}  // namespace

StatementCall read_statement_call(const bridge::Args& args, std::size_t max_sql_bytes) {
  StatementCall call;
  call.db = args.str("db");
  call.statement.query = args.str("query");
  if (call.statement.query.size() > max_sql_bytes)
    throw bridge::CommandError(too_long(call.statement.query.size(), max_sql_bytes));
  call.statement.values = args.has("values") ? &args.array("values") : &no_values();
  call.tx = read_tx(args);
  return call;
}

BatchCall read_batch_call(const bridge::Args& args, std::size_t max_sql_bytes) {
  BatchCall call;
  call.db = args.str("db");
  const Json& list = args.array("statements");
  call.statements.reserve(list.size());
  for (std::size_t i = 0; i < list.size(); ++i) {
    const Json& entry = list[i];
    // The steps below rely on fail() not returning: `query` is dereferenced right after its check.
    auto bad = [&](const std::string& problem) {
      args.fail("statements", "the entry at index " + std::to_string(i) + " " + problem);
    };
    if (!entry.is_object()) bad("must be an object {query, values}");
    auto query = entry.find("query");
    if (query == entry.end() || !query->is_string()) bad("needs `query`, a string");
    Statement statement;
    statement.query = query->get<std::string>();
    if (statement.query.size() > max_sql_bytes)
      throw bridge::CommandError("batch statement at index " + std::to_string(i) + ": " +
                                 too_long(statement.query.size(), max_sql_bytes));
    auto values = entry.find("values");
    if (values == entry.end() || values->is_null())
      statement.values = &no_values();
    else if (values->is_array())
      statement.values = &*values;
    else
      bad("has `values` that is not an array");
    call.statements.push_back(std::move(statement));
  }
  call.tx = read_tx(args);
  return call;
}

}  // namespace vorna::services::sql
