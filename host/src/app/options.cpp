/*
 * Turns the command line into an Options value and writes the text for an information request.
 * Parsing goes over the arguments twice: first for help and version, then from left to right for
 * the options proper. Rules that join two options are tested after the second pass, so their order
 * on the command line does not matter. A failure comes back as nullopt with the reason in error.
 */
#include "app/options.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "checks/check_pages.h"
#include "config/app_config.h"

namespace vorna {

std::optional<Options> parse_options(int argc, char** argv, std::string& error) {
  Options o;
  for (int i = 0; i < argc; ++i) o.args.emplace_back(argv[i]);
  // Asking for the usage or the version needs no window and no display: it is looked for
  // before anything else is read, and nothing else is checked.
  for (int i = 1; i < argc; ++i) {
    // A word standing where a value belongs counts here too: "--app-dir --help" answers the usage.
    const std::string_view a = argv[i];
    if (a == "--help" || a == "-h") {
      o.info = InfoRequest::help;
      return o;
    }
    if (a == "--version" || a == "-V") {
      o.info = InfoRequest::version;
      return o;
    }
  }
  // An argument that matches no branch is passed over without an error and can still be found in
  // o.args.
  for (int i = 1; i < argc; ++i) {
    std::string_view a = argv[i];
    // Takes the following argument as the value, whatever it looks like, and moves the loop's own
    // i past it so that it is not read again as an option.
    auto value = [&](std::string_view name) -> std::optional<std::string> {
      if (i + 1 >= argc) {
        error = std::string(name) + " needs a value";
        return std::nullopt;
      }
      return std::string(argv[++i]);
    };
    if (a == "--serve") {
      o.serve = true;
    } else if (a == "--port") {
      auto v = value(a);
      if (!v) return std::nullopt;
      unsigned n = 0;
      auto [p, ec] = std::from_chars(v->data(), v->data() + v->size(), n);
      // from_chars stops at the first character that is not a digit, so "80x" is caught by
      // comparing p with the end. An empty text and "-1" fail through ec, and 70000 parses but is
      // out of range.
      if (ec != std::errc() || p != v->data() + v->size() || n > 65535) {
        error = "--port needs a number from 0 to 65535";
        return std::nullopt;
      }
      o.port = static_cast<std::uint16_t>(n);
    } else if (a == "--app-dir") {
      auto v = value(a);
      if (!v) return std::nullopt;
      if (v->empty()) {
        error = "--app-dir needs a folder";
        return std::nullopt;
      }
      o.app_dir = *v;
    } else if (a == "--dialog-answer") {
      auto v = value(a);
      if (!v) return std::nullopt;
      // Repeating this option adds another answer, while a repeated --port or --app-dir keeps the
      // last value.
      o.dialog_answers.push_back(*v);
    } else if (a == "--start-path" || a == "--print-to-file") {
      if (!checks::is_test_host()) {
        error = std::string(a) + " is an option of the test host only";
        return std::nullopt;
      }
      auto v = value(a);
      if (!v) return std::nullopt;
      if (a == "--print-to-file") {
        if (v->empty()) {
          error = "--print-to-file needs a file";
          return std::nullopt;
        }
        o.print_to_file = *v;
        // The page-path rules below would refuse a relative file name.
        continue;
      }
      // A path of the program's own pages, never another address.
      const bool control = std::any_of(v->begin(), v->end(), [](char c) {
        // Without the cast, bytes of UTF-8 letters could be negative and count as control
        // characters.
        return static_cast<unsigned char>(c) < 0x20 || c == 0x7f || c == ' ';
      });
      // A leading "//" is refused because a URL of that form names another host.
      if (v->empty() || v->front() != '/' || v->starts_with("//") || control) {
        error = "--start-path needs a path of the program's pages, such as /checks/index.html";
        return std::nullopt;
      }
      o.start_path = *v;
    }
  }
  // The test host's window may answer its dialogs too, so a test can save without typing.
  if (!o.serve && (o.port != 0 || (!o.dialog_answers.empty() && !checks::is_test_host()))) {
    error = "--port and --dialog-answer are options of the headless mode (--serve)";
    return std::nullopt;
  }
  return o;
}

std::string info_text(InfoRequest request) {
  const auto& id = config::app_config().identity;
  std::string version = std::string(id.product_name) + " " + std::string(id.version) + "\n";
  // Every other request gets the usage, even none, so a caller has to test for none itself.
  if (request == InfoRequest::version) return version;
  return version +
         "\n"
         "Usage: vorna-invoice [options]\n"
         "\n"
         "Without options the program opens its window (a second start hands over to the first).\n"
         "\n"
         "Options:\n"
         "  --serve            serve the pages and the bridge over HTTP on 127.0.0.1 (no window)\n"
         "  --port N           with --serve: the port to listen on (0 or absent: a free port)\n"
         "  --app-dir DIR      use DIR for the database, settings and uploads of this run\n"
         "  -h, --help         print this text and exit\n"
         "  -V, --version      print the version and exit\n";
}

}  // namespace vorna
