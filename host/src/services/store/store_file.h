#pragma once
// The file of one store: a JSON object, written pretty-printed with a two-space indent.
#include <filesystem>
#include <optional>

#include <nlohmann/json.hpp>

namespace vorna::services::store {

// The object in the file; nullopt when there is no file. A file that cannot be read or does
// not hold a JSON object is an error, and the file is left as it is.
std::optional<nlohmann::json> read_store_file(const std::filesystem::path& file);

// The text the file gets.
std::string store_file_text(const nlohmann::json& object);

// Writes the whole object atomically, creating missing folders on the way.
void write_store_file(const std::filesystem::path& file, const nlohmann::json& object);

}  // namespace vorna::services::store
