/*
 * Answers the store commands: load and get_store take a path, the others the rid that load gave
 * out. rids_ leads from file to rid and stores_ from rid to store, both under mutex_, which is not
 * held while a store reads or writes its file. load_mutex_ makes loads run one after another and
 * is taken before mutex_. At shutdown the changes not yet saved are written.
 */
#include "services/store/store_service.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <optional>
#include <vector>

#include "app/host_env.h"
#include "services/fs/command_path.h"
#include "services/path/base_dirs.h"
#include "services/store/store.h"

namespace vorna::services {
namespace {

using bridge::Args;
using bridge::CommandError;
using bridge::Json;
using bridge::Reply;
using std::chrono::milliseconds;

// Without `autoSave`, or with true, changes are saved this long after the last one.
constexpr milliseconds kDefaultAutoSave{100};

// Compact text, with invalid UTF-8 replaced so that a bad string in a store does not make the
// reply throw.
Reply json_reply(const Json& value) {
  return Reply::json_text(value.dump(-1, ' ', false, Json::error_handler_t::replace));
}

struct LoadOptions {
  Json defaults = Json::object();
  std::optional<milliseconds> auto_save = kDefaultAutoSave;
};

LoadOptions load_options(const Args& args) {
  LoadOptions options;
  const Json* given = args.opt_object("options");
  if (!given) return options;
  const Args reader(args.command(), *given);
  if (const Json* defaults = reader.opt_object("defaults")) options.defaults = *defaults;
  if (const Json* auto_save = reader.opt_value("autoSave")) {
    if (auto_save->is_boolean()) {
      // true keeps the default delay; false leaves no delay, and the store then gets no timer.
      if (!auto_save->get<bool>()) options.auto_save.reset();
    } else if (auto_save->is_number()) {
      const double ms = auto_save->get<double>();
      // The finite check also catches NaN, which would pass both comparisons. 0 is allowed and
      // means a save right after each change, not that saving is off.
      if (!std::isfinite(ms) || ms < 0 || ms > 24.0 * 3600 * 1000)
        reader.fail("autoSave", "expected milliseconds from 0 to a day, or false");
      // Rounded to whole milliseconds: 250.4 becomes 250 and 0.5 becomes 1.
      options.auto_save = milliseconds(std::llround(ms));
    } else {
      reader.fail("autoSave", "expected milliseconds or false");
    }
  }
  return options;
}

}  // namespace

StoreService::StoreService(HostEnv& env) : env_(env) {}

StoreService::~StoreService() { shutdown(); }

Reply StoreService::call(std::string_view command, const bridge::Call& call) {
  const Args& args = call.args;
  if (command == "load") return load(args);
  if (command == "get_store") return get_store(args);
  // Keep this list in step with on_store: a name listed here but not handled there would be
  // answered with null, as if it had worked.
  for (std::string_view known : {"get", "has", "entries", "keys", "values", "length", "set",
                                 "delete", "clear", "reset", "reload", "save"})
    if (command == known) return on_store(command, args);
  return Reply::error("Command plugin:store|" + std::string(command) + " not found");
}

std::filesystem::path StoreService::file_of(const Args& args) const {
  // The same rules as a file command relative to the application folder: neither ".." nor a
  // link may lead out of it.
  return fs_ops::contained_path(args, "path", args.str("path"),
                                static_cast<std::int64_t>(path_ops::BaseDir::app_data), env_);
}

std::shared_ptr<store::Store> StoreService::find(const Args& args) const {
  const std::int64_t rid = args.integer("rid");
  std::lock_guard lock(mutex_);
  auto it = stores_.find(rid);
  if (it == stores_.end())
    throw CommandError("no store is loaded under rid " + std::to_string(rid));
  // The shared pointer lets the caller work on the store after mutex_ is released, so a slow save
  // of one store does not hold up calls to another.
  return it->second;
}

Reply StoreService::get_store(const Args& args) const {
  const std::filesystem::path file = file_of(args);
  std::lock_guard lock(mutex_);
  // Looks only at what is loaded: a file that exists but has not been loaded gives null.
  auto it = rids_.find(file);
  return it == rids_.end() ? Reply::null() : json_reply(it->second);
}

Reply StoreService::load(const Args& args) {
  const std::filesystem::path file = file_of(args);
  LoadOptions options = load_options(args);

  // Held from the look-up to the registration. Otherwise two loads of the same file could both
  // miss it and make two stores that overwrite each other's saves.
  std::lock_guard serial(load_mutex_);
  {
    std::lock_guard lock(mutex_);
    // A file already loaded keeps its store and its first options; the defaults and autoSave of
    // this call are checked but not applied.
    if (auto it = rids_.find(file); it != rids_.end()) return json_reply(it->second);
  }
  // Reading happens before anything is registered: a damaged file leaves no store behind.
  auto loaded =
      std::make_shared<store::Store>(file, std::move(options.defaults), options.auto_save);
  // Both maps are filled under one lock, so a rid found through get_store can be used at once.
  std::lock_guard lock(mutex_);
  const std::int64_t rid = next_rid_++;
  rids_.emplace(file, rid);
  stores_.emplace(rid, std::move(loaded));
  return json_reply(rid);
}

Reply StoreService::on_store(std::string_view command, const Args& args) const {
  std::shared_ptr<store::Store> store = find(args);
  if (command == "get") return json_reply(store->get(args.str("key")));
  if (command == "has") return json_reply(store->has(args.str("key")));
  if (command == "entries") return json_reply(store->entries());
  if (command == "keys") return json_reply(store->keys());
  if (command == "values") return json_reply(store->values());
  if (command == "length") return json_reply(store->length());
  if (command == "set") {
    const std::string key = args.str("key");
    const Json* value = args.opt_value("value");
    // A change that must reach the file at once (a counter the next document numbers by) is
    // set and written in one call instead of two. Read first: a bad flag sets nothing.
    const bool save = args.opt_boolean("save").value_or(false);
    // A call without a value stores null, and the key then exists.
    store->set(key, value ? *value : Json(nullptr));
    // If the write fails, the call fails but the new value stays in memory, and a later save can
    // still write it.
    if (save) store->save();
    return Reply::null();
  }
  if (command == "delete") return json_reply(store->erase(args.str("key")));
  if (command == "clear")
    store->clear();
  else if (command == "reset")
    store->reset();
  else if (command == "reload")
    store->reload();
  else if (command == "save")
    store->save();
  return Reply::null();
}

void StoreService::shutdown() {
  std::vector<std::shared_ptr<store::Store>> open;
  {
    std::lock_guard lock(mutex_);
    // Only the pointers are copied under the lock; the joins and file writes below can take long.
    for (const auto& [rid, store] : stores_) open.push_back(store);
  }
  for (const auto& store : open) {
    // The timer goes first: this waits for a save under way and drops a pending one, whose changes
    // the next step then writes. A change made 50 ms before exit with a delay of 100 ms is saved
    // this way.
    store->stop_auto_save();
    try {
      store->save_if_changed();
    } catch (const std::exception& e) {
      std::fprintf(stderr, "saving %s at exit failed: %s\n", store->file().c_str(), e.what());
    }
  }
}

}  // namespace vorna::services
