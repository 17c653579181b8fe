#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace vorna::pages {

// One file of the exported front end.
struct Entry {
  std::string_view path;  // "/" + the file's path in the export folder
  std::uint32_t offset;   // of its Brotli stream in Table::blob
  std::uint32_t compressed_size;
  std::uint32_t size;             // decompressed
  std::uint32_t first_page_hash;  // into Table::page_script_hashes (HTML pages only)
  std::uint32_t page_hash_count;
};

// The page table as the generator writes it: constant data, referred to in place.
struct Table {
  std::uint64_t hash_key;
  std::span<const std::uint32_t> displacements;  // (d0, d1) per bucket
  std::span<const std::uint32_t> slots;          // entry index per slot
  std::span<const Entry> entries;
  std::span<const std::string_view> global_script_hashes;  // one per script file
  std::span<const std::string_view> page_script_hashes;    // inline scripts, page after page
  std::span<const unsigned char> blob;

  // The entry stored under exactly this path (bytes compared, NUL included), or nullptr.
  const Entry* find(std::string_view path) const noexcept;
  // The entry's compressed bytes; empty when the entry does not fit the blob.
  std::span<const unsigned char> compressed(const Entry& entry) const noexcept;
  // The hashes of the entry's inline scripts, in page order.
  std::span<const std::string_view> page_hashes(const Entry& entry) const noexcept;
};

}  // namespace vorna::pages
