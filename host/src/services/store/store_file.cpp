/*
 * Reads and writes a store's file as one whole JSON object. Reading tells a missing file (nullopt)
 * from an empty one (an object without keys), and turns a parse failure into a CommandError that
 * names the file.
 */
#include "services/store/store_file.h"

#include <system_error>

#include "bridge/args.h"
#include "bridge/json_text.h"
#include "services/fs/atomic_file.h"
#include "services/fs/file_ops.h"
#include "services/fs/os_error.h"

namespace vorna::services::store {

namespace fs = std::filesystem;
using nlohmann::json;

std::optional<json> read_store_file(const fs::path& file) {
  std::error_code ec;
  if (!fs::exists(file, ec)) {
    // exists also returns false when the check itself fails, for example on a folder without
    // access. Taking that for a missing file would load bare defaults over data that is there.
    if (ec && ec != std::errc::no_such_file_or_directory)
      fs_ops::throw_os_error("cannot read the store file", file, ec.value());
    return std::nullopt;
  }
  const std::string text = fs_ops::read_file(file);
  // A file with nothing in it holds no keys; there is nothing in it to keep.
  if (text.empty()) return json::object();
  try {
    json object = bridge::parse_json(text);
    if (!object.is_object())
      throw bridge::CommandError("the store file " + file.string() +
                                 " does not hold a JSON object");
    return object;
  } catch (const bridge::JsonTooDeep& e) {
    throw bridge::CommandError("the store file " + file.string() +
                               " is not valid JSON: " + e.what());
  } catch (const json::parse_error& e) {
    throw bridge::CommandError("the store file " + file.string() +
                               " is not valid JSON: " + e.what());
  }
}

std::string store_file_text(const json& object) {
  // Invalid UTF-8 in a string is written as the replacement character; the default handler would
  // throw and the save would fail.
  return object.dump(2, ' ', false, json::error_handler_t::replace);
}

void write_store_file(const fs::path& file, const json& object) {
  std::error_code ec;
  fs::create_directories(file.parent_path(), ec);
  if (ec) fs_ops::throw_os_error("cannot write", file, ec.value());
  fs_ops::write_file_atomically(file, store_file_text(object));
}

}  // namespace vorna::services::store
