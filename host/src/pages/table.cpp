/*
 * Finds entries through the perfect hash and cuts their ranges out of the shared arrays, answering
 * nullptr or an empty span when an index or range does not fit.
 */
#include "pages/table.h"

#include "pages/hash64.h"

namespace vorna::pages {

const Entry* Table::find(std::string_view path) const noexcept {
  const std::size_t bucket_count = displacements.size() / 2;
  // Both counts are used as divisors below, so neither may be zero.
  if (bucket_count == 0 || slots.empty()) return nullptr;
  const phf::Split s = phf::split(phf::hash64(hash_key, path), bucket_count, slots.size());
  const std::size_t slot =
      phf::slot_of(s, displacements[2 * s.bucket], displacements[2 * s.bucket + 1], slots.size());
  const std::uint32_t index = slots[slot];
  if (index >= entries.size()) return nullptr;
  const Entry& entry = entries[index];
  // An unknown path also hashes to some slot, so only this comparison tells a hit from a miss.
  return entry.path == path ? &entry : nullptr;
}

std::span<const unsigned char> Table::compressed(const Entry& entry) const noexcept {
  // Compared by subtraction because the 32-bit sum could wrap: 4294967295 + 2 would give 1 and
  // pass.
  if (entry.offset > blob.size() || entry.compressed_size > blob.size() - entry.offset) return {};
  return blob.subspan(entry.offset, entry.compressed_size);
}

std::span<const std::string_view> Table::page_hashes(const Entry& entry) const noexcept {
  const std::size_t first = entry.first_page_hash;
  if (first > page_script_hashes.size() ||
      entry.page_hash_count > page_script_hashes.size() - first)
    return {};
  return page_script_hashes.subspan(first, entry.page_hash_count);
}

}  // namespace vorna::pages
