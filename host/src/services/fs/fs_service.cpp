/*
 * Turns each file-system command into a scope-checked path and one fs_ops call, then wraps the
 * result as JSON, raw bytes or null. Commands that name a single path in their arguments share
 * the_path; writing, renaming and copying branch off first, because a write carries its path in a
 * header and the other two need two paths. In each branch the path is resolved before the file
 * operation starts. Bad arguments leave as exceptions, while an unknown command comes back as an
 * error reply.
 */
#include "services/fs/fs_service.h"

#include <filesystem>
#include <string>

#include "app/host_env.h"
#include "services/fs/command_path.h"
#include "services/fs/file_ops.h"
#include "services/fs/raw_request.h"

namespace vorna::services {
namespace {

namespace fs = std::filesystem;
using bridge::Args;
using bridge::CommandError;
using bridge::Json;
using bridge::Reply;

// The fallback is static because a reference is returned: a local empty object would be gone
// before the caller reads it. A call without `options` thus looks its options up in an empty
// object and finds none.
const Json& options_of(const Args& args) {
  static const Json kNone = Json::object();
  const Json* options = args.opt_object("options");
  return options ? *options : kNone;
}

// The command's one path: `path`, relative to `options.baseDir` when that is given.
fs::path the_path(const bridge::Call& call, const Args& options, bool follow_last = true) {
  // With `follow_last` false a link at the end of the path stays the entry itself instead of being
  // resolved to its target, which is what removing a link needs.
  return fs_ops::scoped_path(call.args, "path", call.args.str("path"),
                             options.opt_integer("baseDir"), call.permission, call.env,
                             follow_last);
}

}  // namespace

Reply FsService::call(std::string_view command, const bridge::Call& call) {
  if (command == "write_file" || command == "write_text_file") return write(command, call);
  if (command == "rename") return rename(call);
  if (command == "copy_file") return copy(call);
  // Refused by name here, so the page gets the hint to use write_file rather than the "not found"
  // reply at the end.
  if (command == "open" || command == "write")
    throw CommandError("plugin:fs|" + std::string(command) +
                       " is not supported by this host; write whole files with write_file");

  // Wrapping the nested object gives it the same typed getters as the outer arguments, and the
  // command name goes along for error texts.
  const Args options(call.args.command(), options_of(call.args));
  if (command == "exists")
    return Reply::json_text(Json(fs_ops::exists(the_path(call, options))).dump());
  if (command == "stat") return Reply::json_text(fs_ops::stat(the_path(call, options)).dump());
  if (command == "read_file" || command == "read_text_file") {
    // `offset` and `length` (both or neither) read one piece of a large file.
    const auto offset = options.opt_integer("offset");
    const auto length = options.opt_integer("length");
    // With neither option the whole file is read, bounded by max_read_bytes_. With only one,
    // control falls through to the two checks below: offset 0 without a length passes the first
    // and fails at the second.
    if (!offset && !length)
      return Reply::bytes(fs_ops::read_file(the_path(call, options), max_read_bytes_));
    // The sign is tested before the cast to unsigned further down, where -1 would turn into
    // 18446744073709551615. The dereferences after these checks rely on fail() not returning.
    if (!offset || *offset < 0) options.fail("offset", "must be a number of bytes, 0 or more");
    if (!length || *length < 0 || static_cast<std::uint64_t>(*length) > fs_ops::kMaxReadRange)
      options.fail("length",
                   "must be a number of bytes, at most " + std::to_string(fs_ops::kMaxReadRange));
    return Reply::bytes(fs_ops::read_file_range(the_path(call, options),
                                                static_cast<std::uint64_t>(*offset),
                                                static_cast<std::uint64_t>(*length)));
  }
  // File names on Linux are plain bytes and need not be UTF-8. The default dump throws on such a
  // name, which would lose the whole listing; `replace` puts a replacement character in its place.
  // The -1 keeps the JSON on one line.
  if (command == "read_dir")
    return Reply::json_text(fs_ops::read_folder(the_path(call, options))
                                .dump(-1, ' ', false, Json::error_handler_t::replace));
  if (command == "mkdir") {
    // A missing `recursive` counts as false, here and for remove, so a page has to ask for it
    // explicitly.
    fs_ops::make_folder(the_path(call, options), options.opt_boolean("recursive").value_or(false));
    return Reply::null();
  }
  if (command == "remove") {
    // A link is removed itself; what it points to stays.
    fs_ops::remove(the_path(call, options, false),
                   options.opt_boolean("recursive").value_or(false));
    return Reply::null();
  }
  return Reply::error("Command plugin:fs|" + std::string(command) + " not found");
}

Reply FsService::write(std::string_view command, const bridge::Call& call) const {
  // Path and options both come out of the request headers, so the options are wrapped from
  // raw.options and not from call.args. The body stays in the request until write_file gets it.
  fs_ops::RawWrite raw = fs_ops::read_raw_write(call.request, call.args);
  const Args options(command, raw.options);
  const fs::path path = fs_ops::scoped_path(call.args, "path", raw.path,
                                            options.opt_integer("baseDir"), call.permission, env_);
  // All three flags are set explicitly, so the result does not hang on the defaults of
  // WriteOptions: a request without options goes out as append false, create true, create_new
  // false.
  fs_ops::WriteOptions how;
  how.append = options.opt_boolean("append").value_or(false);
  how.create = options.opt_boolean("create").value_or(true);
  how.create_new = options.opt_boolean("createNew").value_or(false);
  fs_ops::write_file(path, call.request.body, how);
  return Reply::null();
}

// Each side has its own base folder option, so an entry can move from one base folder to another.
// Both paths are resolved before the move, so a refused newPath leaves the old entry where it was.
Reply FsService::rename(const bridge::Call& call) const {
  const Args options(call.args.command(), options_of(call.args));
  // A rename moves the entry itself, a link included: the folders on the way are resolved, the
  // last element is not.
  const fs::path from =
      fs_ops::scoped_path(call.args, "oldPath", call.args.str("oldPath"),
                          options.opt_integer("oldPathBaseDir"), call.permission, env_, false);
  const fs::path to =
      fs_ops::scoped_path(call.args, "newPath", call.args.str("newPath"),
                          options.opt_integer("newPathBaseDir"), call.permission, env_, false);
  fs_ops::rename(from, to);
  return Reply::null();
}

// Both ends are resolved before anything is copied, so a refused toPath leaves no partial copy
// behind.
Reply FsService::copy(const bridge::Call& call) const {
  const Args options(call.args.command(), options_of(call.args));
  const fs::path from =
      fs_ops::scoped_path(call.args, "fromPath", call.args.str("fromPath"),
                          options.opt_integer("fromPathBaseDir"), call.permission, env_);
  const fs::path to =
      fs_ops::scoped_path(call.args, "toPath", call.args.str("toPath"),
                          options.opt_integer("toPathBaseDir"), call.permission, env_);
  fs_ops::copy_file(from, to);
  return Reply::null();
}

}  // namespace vorna::services
