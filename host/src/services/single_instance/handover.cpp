/*
 * Packs a launch's folder and arguments into one text and takes it apart again on the receiving
 * side. The reader cuts at the first NUL, then repairs the UTF-8, and only then splits at the
 * bars. A bar is plain ASCII, so the repair neither swallows nor creates one.
 */
#include "services/single_instance/handover.h"

namespace vorna::services::single_instance {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// Length of the well-formed UTF-8 sequence at `i`, or 0 when it is not one.
std::size_t sequence_length(std::string_view s, std::size_t i) {
  const auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char lead = b(i);
  if (lead < 0x80) return 1;
  std::size_t len;
  char32_t cp;
  // 0xC0 and 0xC1 are left out, since they could only start overlong forms of ASCII characters.
  if (lead >= 0xC2 && lead <= 0xDF) {
    len = 2;
    cp = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    len = 3;
    cp = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    len = 4;
    cp = lead & 0x07;
  } else {
    return 0;
  }
  if (s.size() - i < len) return 0;
  for (std::size_t k = 1; k < len; ++k) {
    if ((b(i + k) & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (b(i + k) & 0x3F);
  }
  // Refuses overlong forms, surrogates and values past U+10FFFF: E0 80 80 gives 0 here, which is
  // below 0x800.
  if ((len == 3 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))) ||
      (len == 4 && (cp < 0x10000 || cp > 0x10FFFF)))
    return 0;
  return len;
}

std::string valid_utf8(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) {
    std::size_t len = sequence_length(s, i);
    if (len == 0) {
      out.append(kReplacement);
      // Only one byte is skipped, so a valid character right after a broken lead byte is kept.
      ++i;
    } else {
      out.append(s.substr(i, len));
      i += len;
    }
  }
  return out;
}

}  // namespace

std::string handover_text(std::string_view cwd, const std::vector<std::string>& args) {
  std::string text(cwd);
  for (const auto& a : args) {
    text.push_back('|');
    text.append(a);
  }
  text.push_back('\0');
  return text;
}

Handover parse_handover(std::string_view data) {
  data = data.substr(0, data.find('\0'));
  std::string text = valid_utf8(data);
  Handover h;
  std::string_view rest = text;
  auto bar = rest.find('|');
  // Without a bar the whole text is the folder and the argument list stays empty. "/tmp|app|"
  // gives the folder "/tmp" and two arguments, "app" and an empty one.
  h.cwd = std::string(rest.substr(0, bar));
  while (bar != std::string_view::npos) {
    rest.remove_prefix(bar + 1);
    bar = rest.find('|');
    h.args.emplace_back(rest.substr(0, bar));
  }
  return h;
}

}  // namespace vorna::services::single_instance
