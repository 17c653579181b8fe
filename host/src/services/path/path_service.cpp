/*
 * Answers the pages' path commands, leaving the work on the text to `path_ops` and returning
 * results as JSON. Only `resolve` and `resolve_directory` look beyond their arguments, to the
 * current folder and to the host's base folders. An operation without a result throws, while an
 * unknown command gets an error reply.
 */
#include "services/path/path_service.h"

#include <filesystem>
#include <string>
#include <vector>

#include "app/host_env.h"
#include "services/path/base_dirs.h"
#include "services/path/path_text.h"

namespace vorna::services {
namespace {

using bridge::Args;
using bridge::CommandError;
using bridge::Json;
using bridge::Reply;

// Dumping adds the quotes and escapes, so a path with a backslash or a quote remains valid JSON.
Reply text(const std::string& value) { return Reply::json_text(Json(value).dump()); }

// One element that is not a text fails the whole command; it is not skipped.
std::vector<std::string> texts(const Args& args, std::string_view key) {
  std::vector<std::string> parts;
  for (const Json& part : args.array(key)) {
    if (!part.is_string()) args.fail(key, "expected an array of texts");
    parts.push_back(part.get<std::string>());
  }
  return parts;
}

std::string current_folder() {
  // The error code form lets a failure, such as a deleted folder, reach the page as a
  // `CommandError` with the system's message.
  std::error_code ec;
  std::filesystem::path cwd = std::filesystem::current_path(ec);
  if (ec) throw CommandError("cannot find the current folder: " + ec.message());
  return cwd.string();
}

}  // namespace

Reply PathService::call(std::string_view command, const bridge::Call& call) {
  const Args& args = call.args;
  if (command == "resolve_directory") return resolve_directory(args);
  if (command == "join") return text(path_ops::join(texts(args, "paths")));
  // The current folder is looked up on each call, even for absolute paths, so a failure there
  // fails the command.
  if (command == "resolve") return text(path_ops::resolve(texts(args, "paths"), current_folder()));
  if (command == "normalize") return text(path_ops::normalize(args.str("path")));
  if (command == "is_absolute")
    return Reply::json_text(Json(path_ops::is_absolute(args.str("path"))).dump());
  if (command == "dirname") {
    const std::string path = args.str("path");
    auto folder = path_ops::dirname(path);
    if (!folder) throw CommandError("an empty path has no parent folder");
    return text(*folder);
  }
  if (command == "basename") {
    const std::string path = args.str("path");
    auto name = path_ops::basename(path, args.opt_str("ext").value_or(""));
    if (!name) throw CommandError("the path \"" + path + "\" names no file");
    return text(*name);
  }
  if (command == "extname") {
    const std::string path = args.str("path");
    auto ext = path_ops::extname(path);
    if (!ext) throw CommandError("the path \"" + path + "\" has no extension");
    return text(*ext);
  }
  return Reply::error("Command plugin:path|" + std::string(command) + " not found");
}

Reply PathService::resolve_directory(const Args& args) const {
  const std::int64_t number = args.integer("directory");
  auto folder = path_ops::base_directory(number, env_);
  if (!folder) throw CommandError("unknown base directory " + std::to_string(number));
  std::string resolved = folder->string();
  // A missing or empty `path` answers the base folder itself; otherwise the two are joined as
  // texts, without a check that the result exists.
  if (auto rest = args.opt_str("path"); rest && !rest->empty()) {
    const std::string parts[] = {resolved, *rest};
    resolved = path_ops::join(parts);
  }
  return text(resolved);
}

}  // namespace vorna::services
