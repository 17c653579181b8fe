#include "pages/brotli.h"

#include <brotli/decode.h>

#include <cstdint>

namespace vorna::pages {

std::optional<std::string> decompress(std::span<const unsigned char> compressed, std::size_t size) {
  if (compressed.empty()) return std::nullopt;
  std::string out(size, '\0');
  // The decoder wants a buffer even for an empty file; one spare byte also lets it tell a stream
  // that is longer than recorded from one that fits.
  out.push_back('\0');
  std::size_t decoded = out.size();
  const BrotliDecoderResult result = BrotliDecoderDecompress(
      compressed.size(), compressed.data(), &decoded, reinterpret_cast<std::uint8_t*>(out.data()));
  if (result != BROTLI_DECODER_RESULT_SUCCESS || decoded != size) return std::nullopt;
  out.resize(size);
  return out;
}

}  // namespace vorna::pages
