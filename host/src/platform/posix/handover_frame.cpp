/*
 * Packs a kind and its data into one byte string, and reads the header back at the receiving end.
 * Both directions check the same length limit, so the header of a frame that encodes also decodes.
 */
#include "platform/posix/handover_frame.h"

#include <stdexcept>

namespace vorna::platform::posix {
namespace {

void put_u32(std::string& out, std::uint32_t v) {
  // Lowest byte first whatever the machine's own order: 0x0102 goes out as 02 01 00 00.
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

std::uint32_t get_u32(std::string_view in) {
  std::uint32_t v = 0;
  // Without the unsigned cast, a byte of 0x80 or more could be sign-extended and overwrite the
  // higher bytes already read.
  for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(in[i]);
  return v;
}

}  // namespace

std::string encode_frame(std::uint32_t kind, std::string_view data) {
  if (data.size() > kMaxFrameData) throw std::length_error("the hand-over message is too long");
  std::string out;
  out.reserve(kFrameHeaderSize + data.size());
  put_u32(out, kind);
  put_u32(out, static_cast<std::uint32_t>(data.size()));
  out.append(data);
  return out;
}

std::optional<FrameHeader> decode_frame_header(std::string_view bytes) {
  if (bytes.size() < kFrameHeaderSize) return std::nullopt;
  FrameHeader h{get_u32(bytes.substr(0, 4)), get_u32(bytes.substr(4, 4))};
  if (h.length > kMaxFrameData) return std::nullopt;
  return h;
}

}  // namespace vorna::platform::posix
