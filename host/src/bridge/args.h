#pragma once
// Reading a command's arguments. A missing or mistyped argument is an ArgError whose text
// names the argument and the command, and which the bridge turns into a rejection.
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace vorna::bridge {

using Json = nlohmann::json;

class CommandError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class ArgError : public CommandError {
 public:
  ArgError(std::string_view command, std::string_view key, std::string_view problem);
};

class Args {
 public:
  Args(std::string_view command, const Json& json) : command_(command), json_(json) {}

  const Json& json() const { return json_; }
  std::string_view command() const { return command_; }
  bool has(std::string_view key) const;

  // Required arguments.
  std::string str(std::string_view key) const;
  double number(std::string_view key) const;
  std::int64_t integer(std::string_view key) const;
  bool boolean(std::string_view key) const;
  const Json& object(std::string_view key) const;
  const Json& array(std::string_view key) const;
  const Json& value(std::string_view key) const;

  // Optional arguments: absent or null gives nullopt; a value of the wrong type is an error.
  std::optional<std::string> opt_str(std::string_view key) const;
  std::optional<std::int64_t> opt_integer(std::string_view key) const;
  std::optional<bool> opt_boolean(std::string_view key) const;
  const Json* opt_object(std::string_view key) const;
  const Json* opt_value(std::string_view key) const;

  [[noreturn]] void fail(std::string_view key, std::string_view problem) const;

 private:
  const Json* find(std::string_view key) const;
  const Json& require(std::string_view key) const;

  std::string_view command_;
  const Json& json_;
};

}  // namespace vorna::bridge
