#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// The perfect hash of the page table. host/tools/phf.mjs builds the table with the same functions
// (in BigInt); the two must stay in step, or every lookup misses.
namespace vorna::pages::phf {

inline constexpr std::uint64_t kGolden = 0x9e3779b97f4a7c15ull;

constexpr std::uint64_t mix64(std::uint64_t h) {
  h ^= h >> 33;
  h *= 0xff51afd7ed558ccdull;
  h ^= h >> 33;
  h *= 0xc4ceb93fe53a87ceull;
  h ^= h >> 33;
  return h;
}

// FNV-1a seeded with the key and the length, then a finaliser so both halves are usable.
constexpr std::uint64_t hash64(std::uint64_t key, std::string_view bytes) {
  std::uint64_t h = key ^ (static_cast<std::uint64_t>(bytes.size()) * kGolden);
  for (const char c : bytes) {
    h = (h ^ static_cast<unsigned char>(c)) * 0x100000001b3ull;
  }
  return mix64(h);
}

struct Split {
  std::size_t bucket;
  std::uint64_t f1;
  std::uint64_t f2;
};

constexpr Split split(std::uint64_t h, std::size_t bucket_count, std::size_t slot_count) {
  const std::uint64_t h2 = mix64(h + kGolden);
  return {static_cast<std::size_t>((h >> 32) % bucket_count), (h & 0xffffffffull) % slot_count,
          (h2 & 0xffffffffull) % slot_count};
}

constexpr std::size_t slot_of(const Split& s, std::uint64_t d0, std::uint64_t d1,
                              std::size_t slot_count) {
  // Each term is reduced first, so the sum cannot overflow for any stored displacement.
  const std::uint64_t a = (s.f1 + d0 % slot_count) % slot_count;
  const std::uint64_t b = ((d1 % slot_count) * s.f2) % slot_count;
  return static_cast<std::size_t>((a + b) % slot_count);
}

}  // namespace vorna::pages::phf
