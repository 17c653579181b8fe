/*
 * Turns the JSON arguments of a dialog command into the request struct for the platform. The open
 * and save requests read a nested options object through shared helpers, while the message box
 * takes its values from the top level. Wrong types are reported through the arguments object under
 * the name of the offending key.
 */
#include "services/dialog/dialog_options.h"

namespace vorna::services::dialog {
namespace {

using bridge::Json;

const Json& options_of(const bridge::Args& args) {
  // Static because a reference to it is returned and must outlive this call.
  static const Json kEmpty = Json::object();
  const Json* options = args.opt_object("options");
  return options ? *options : kEmpty;
}

std::optional<std::string> opt_text(const bridge::Args& args, const Json& options,
                                    const char* key) {
  auto it = options.find(key);
  // An explicit null means the same as a missing key.
  if (it == options.end() || it->is_null()) return std::nullopt;
  if (!it->is_string()) args.fail(std::string("options.") + key, "expected a string");
  return it->get<std::string>();
}

bool opt_flag(const bridge::Args& args, const Json& options, const char* key) {
  auto it = options.find(key);
  if (it == options.end() || it->is_null()) return false;
  if (!it->is_boolean()) args.fail(std::string("options.") + key, "expected a boolean");
  return it->get<bool>();
}

// One malformed filter fails the whole request instead of being skipped. A missing or null list
// gives no filters.
std::vector<platform::FileFilter> filters_of(const bridge::Args& args, const Json& options) {
  std::vector<platform::FileFilter> filters;
  auto it = options.find("filters");
  if (it == options.end() || it->is_null()) return filters;
  if (!it->is_array()) args.fail("options.filters", "expected an array of {name, extensions}");
  for (const Json& f : *it) {
    // The default iterators are mere placeholders: the check below tests is_object first, so they
    // are never compared or dereferenced.
    auto name = f.is_object() ? f.find("name") : Json::const_iterator();
    auto exts = f.is_object() ? f.find("extensions") : Json::const_iterator();
    if (!f.is_object() || name == f.end() || !name->is_string() || exts == f.end() ||
        !exts->is_array())
      args.fail("options.filters", "each filter is {name: string, extensions: string[]}");
    platform::FileFilter filter{name->get<std::string>(), {}};
    // An empty extensions array passes and yields a filter with a name only.
    for (const Json& e : *exts) {
      if (!e.is_string() || e.get_ref<const std::string&>().empty())
        args.fail("options.filters", "an extension is a non-empty string");
      std::string ext = e.get<std::string>();
      // Pages may write an extension with or without its dot: ".txt" and "txt" both become "txt".
      // Only one leading dot goes, and "tar.gz" stays whole.
      if (ext.front() == '.') ext.erase(0, 1);
      filter.extensions.push_back(std::move(ext));
    }
    filters.push_back(std::move(filter));
  }
  return filters;
}

}  // namespace

platform::OpenDialog open_request(const bridge::Args& args) {
  const Json& o = options_of(args);
  platform::OpenDialog d;
  d.title = opt_text(args, o, "title");
  d.default_path = opt_text(args, o, "defaultPath");
  d.filters = filters_of(args, o);
  d.directory = opt_flag(args, o, "directory");
  d.multiple = opt_flag(args, o, "multiple");
  return d;
}

// The directory and multiple flags are not read here, so sending them with a save request has no
// effect.
platform::SaveDialog save_request(const bridge::Args& args) {
  const Json& o = options_of(args);
  platform::SaveDialog d;
  d.title = opt_text(args, o, "title");
  d.default_path = opt_text(args, o, "defaultPath");
  d.filters = filters_of(args, o);
  return d;
}

platform::MessageBox message_request(const bridge::Args& args) {
  platform::MessageBox box;
  box.message = args.str("message");
  box.title = args.opt_str("title");
  box.ok_label = args.opt_str("okButtonLabel");
  // Without a kind the box keeps the default of its struct. The comparison is exact, so "Info" is
  // rejected.
  if (auto kind = args.opt_str("kind")) {
    if (*kind == "info")
      box.kind = platform::MessageKind::info;
    else if (*kind == "warning")
      box.kind = platform::MessageKind::warning;
    else if (*kind == "error")
      box.kind = platform::MessageKind::error;
    else
      args.fail("kind", "expected \"info\", \"warning\" or \"error\"");
  }
  return box;
}

}  // namespace vorna::services::dialog
