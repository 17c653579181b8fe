/*
 * Reads typed values out of a command's JSON arguments. The required getters go through require
 * and then test the type; the optional ones ask has first and hand over to the same getters or to
 * find. Each failure ends in fail, which throws an ArgError naming the key and the command.
 */
#include "bridge/args.h"

#include <cmath>

namespace vorna::bridge {

ArgError::ArgError(std::string_view command, std::string_view key, std::string_view problem)
    : CommandError("invalid args `" + std::string(key) + "` for command `" + std::string(command) +
                   "`: " + std::string(problem)) {}

const Json* Args::find(std::string_view key) const {
  // An array or a bare value as the body has no keys, so a required argument is then reported as
  // missing.
  if (!json_.is_object()) return nullptr;
  auto it = json_.find(key);
  return it == json_.end() ? nullptr : &*it;
}

bool Args::has(std::string_view key) const {
  const Json* v = find(key);
  return v && !v->is_null();
}

void Args::fail(std::string_view key, std::string_view problem) const {
  throw ArgError(command_, key, problem);
}

// The reference points into the JSON given to the constructor and is valid only as long as that
// value lives; object, array and value pass it on.
const Json& Args::require(std::string_view key) const {
  const Json* v = find(key);
  if (!v || v->is_null())
    fail(key, "command " + std::string(command_) + " missing required key " + std::string(key));
  return *v;
}

std::string Args::str(std::string_view key) const {
  const Json& v = require(key);
  if (!v.is_string()) fail(key, "expected a string");
  return v.get<std::string>();
}

double Args::number(std::string_view key) const {
  const Json& v = require(key);
  // Integers count as numbers too: 5 comes back as 5.0.
  if (!v.is_number()) fail(key, "expected a number");
  return v.get<double>();
}

std::int64_t Args::integer(std::string_view key) const {
  const Json& v = require(key);
  if (v.is_number_integer()) return v.get<std::int64_t>();
  if (v.is_number_float()) {
    double d = v.get<double>();
    // A whole number written as a float is accepted: 3.0 equals its floor and gives 3, while 3.5
    // does not and reaches fail.
    if (std::isfinite(d) && std::floor(d) == d) return static_cast<std::int64_t>(d);
  }
  fail(key, "expected an integer");
}

bool Args::boolean(std::string_view key) const {
  const Json& v = require(key);
  if (!v.is_boolean()) fail(key, "expected a boolean");
  return v.get<bool>();
}

const Json& Args::object(std::string_view key) const {
  const Json& v = require(key);
  if (!v.is_object()) fail(key, "expected an object");
  return v;
}

const Json& Args::array(std::string_view key) const {
  const Json& v = require(key);
  if (!v.is_array()) fail(key, "expected an array");
  return v;
}

const Json& Args::value(std::string_view key) const { return require(key); }

std::optional<std::string> Args::opt_str(std::string_view key) const {
  if (!has(key)) return std::nullopt;
  return str(key);
}

std::optional<std::int64_t> Args::opt_integer(std::string_view key) const {
  if (!has(key)) return std::nullopt;
  return integer(key);
}

std::optional<bool> Args::opt_boolean(std::string_view key) const {
  if (!has(key)) return std::nullopt;
  return boolean(key);
}

const Json* Args::opt_object(std::string_view key) const {
  if (!has(key)) return nullptr;
  // This is the address of the element inside the body, not of a copy.
  return &object(key);
}

const Json* Args::opt_value(std::string_view key) const {
  if (!has(key)) return nullptr;
  // No type is tested here, so the caller has to look at what it gets.
  return find(key);
}

}  // namespace vorna::bridge
