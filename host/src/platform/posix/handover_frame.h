#pragma once
// How a hand-over travels over the guard's socket: a 4-byte kind and a 4-byte length (both
// little-endian), then that many bytes. The receiver answers one byte once it has handled it.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vorna::platform::posix {

inline constexpr std::size_t kFrameHeaderSize = 8;
// Far above any command line; a peer announcing more is not read.
inline constexpr std::uint32_t kMaxFrameData = 1u << 20;
inline constexpr char kHandledByte = 1;

struct FrameHeader {
  std::uint32_t kind = 0;
  std::uint32_t length = 0;
};

// Throws std::length_error when `data` is longer than kMaxFrameData.
std::string encode_frame(std::uint32_t kind, std::string_view data);

// The header at the start of `bytes`; nullopt when fewer than kFrameHeaderSize bytes are given
// or the length is above kMaxFrameData.
std::optional<FrameHeader> decode_frame_header(std::string_view bytes);

}  // namespace vorna::platform::posix
