#pragma once
// One bridge command as the transports hand it over, and its answer.
#include <map>
#include <string>
#include <string_view>

namespace vorna::bridge {

struct CaseInsensitiveLess {
  using is_transparent = void;
  bool operator()(std::string_view a, std::string_view b) const;
};

using Headers = std::map<std::string, std::string, CaseInsensitiveLess>;

struct Request {
  std::string command;  // "plugin:<service>|<command>", or one of the host's own commands
  std::string body;     // JSON text, or raw bytes for the file-writing commands
  bool raw = false;     // body is raw bytes; `path` and `options` are in the headers
  Headers headers;
  std::string window = "main";  // label of the sending window
  bool local = true;            // sent by one of the application's own pages
};

struct Reply {
  bool ok = true;
  bool raw = false;  // body is bytes (application/octet-stream), else JSON text
  std::string body;

  static Reply json_text(std::string text);
  static Reply bytes(std::string data);
  static Reply error(std::string_view message);  // body: the message as a JSON string
  static Reply null();
};

}  // namespace vorna::bridge
