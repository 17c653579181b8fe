// Fuzzes the SQL service's reading of statement arguments: any JSON body as execute, select
// and batch receive it. It may only answer a call that holds together, or refuse with an error.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "bridge/args.h"
#include "services/sql/statement_args.h"

namespace {

constexpr std::size_t kMaxSql = 256;

void check(const vorna::services::sql::Statement& statement) {
  if (!statement.values || !statement.values->is_array()) __builtin_trap();
  if (statement.query.size() > kMaxSql) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using vorna::bridge::Json;
  Json body = Json::parse(data, data + size, nullptr, false);
  if (body.is_discarded()) return 0;
  for (std::string_view command : {"execute", "select", "batch"}) {
    vorna::bridge::Args args(command, body);
    try {
      if (command == "batch") {
        auto call = vorna::services::sql::read_batch_call(args, kMaxSql);
        if (call.tx < 0) __builtin_trap();
        for (const auto& statement : call.statements) check(statement);
      } else {
        auto call = vorna::services::sql::read_statement_call(args, kMaxSql);
        if (call.tx < 0) __builtin_trap();
        check(call.statement);
      }
    } catch (const vorna::bridge::CommandError&) {
    }
  }
  return 0;
}
