#pragma once
// What the file commands do, on absolute paths that were already checked. Every failure is a
// CommandError carrying the operating system's error text.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace vorna::services::fs_ops {

struct WriteOptions {
  bool append = false;      // add to the end instead of replacing
  bool create = true;       // a missing file is created (false: a missing file is an error)
  bool create_new = false;  // an existing file is an error
};

// Whole-file reads hold the file in memory: above this size they are refused. Far larger than
// any archive, database or image of the program; larger files are read in ranged pieces.
inline constexpr std::uint64_t kDefaultMaxRead = 2ull * 1024 * 1024 * 1024;

// file_io.cpp
// Every read and append is of a regular file; anything else is refused with an error.
std::string read_file(const std::filesystem::path& path, std::uint64_t max_bytes = kDefaultMaxRead);
// Up to `length` bytes from `offset` on; fewer at the end of the file, none past it. A large
// file is so read in pieces, never held whole.
std::string read_file_range(const std::filesystem::path& path, std::uint64_t offset,
                            std::uint64_t length);
// The longest piece one ranged read answers.
inline constexpr std::uint64_t kMaxReadRange = 64ull * 1024 * 1024;
// Whole-file writes are atomic; appends go to the end of the file as it is.
void write_file(const std::filesystem::path& path, std::string_view bytes,
                const WriteOptions& options);
// The copy replaces `to` atomically and takes the permission bits of `from`.
void copy_file(const std::filesystem::path& from, const std::filesystem::path& to);

// folder_ops.cpp
bool exists(const std::filesystem::path& path);
// {isFile, isDirectory, isSymlink, size, mtime (milliseconds since 1970, or null), readonly} of
// what the path names, a link followed.
nlohmann::json stat(const std::filesystem::path& path);
void make_folder(const std::filesystem::path& path, bool recursive);
// [{name, isDirectory, isFile, isSymlink}] by name; links are reported, not followed.
nlohmann::json read_folder(const std::filesystem::path& path);
// A file or link, an empty folder, or (recursive) a folder with everything in it.
void remove(const std::filesystem::path& path, bool recursive);
void rename(const std::filesystem::path& from, const std::filesystem::path& to);

}  // namespace vorna::services::fs_ops
