#pragma once
// The command line: only the headless mode has options of its own; a desktop launch keeps its
// arguments for the single-instance hand-over.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vorna {

// What the program is asked to print instead of running: nothing, the usage or the version.
enum class InfoRequest { none, help, version };

struct Options {
  InfoRequest info = InfoRequest::none;
  bool serve = false;
  std::uint16_t port = 0;
  std::optional<std::string> app_dir;
  std::vector<std::string> dialog_answers;  // headless only: answers of the next dialogs, in order
  // The test host's desktop options: the page to open at start ("/checks/index.html?page=print")
  // and the PDF the print dialog starts out writing to.
  std::optional<std::string> start_path;
  std::optional<std::string> print_to_file;
  std::vector<std::string> args;  // every argument, the program path first
};

// Answers the options, or an error text for a malformed headless option. "--help" (or "-h")
// and "--version" answer at once, whatever else is given.
std::optional<Options> parse_options(int argc, char** argv, std::string& error);

// The text printed for an information request: the usage, or the product name and version.
std::string info_text(InfoRequest request);

}  // namespace vorna
