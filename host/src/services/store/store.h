#pragma once
// One loaded store: a JSON object in memory over its defaults, and the file it is saved to.
// Safe to use from several threads at once.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "services/store/debounce_timer.h"

namespace vorna::services::store {

class Store {
 public:
  // Reads the file over the defaults; a damaged file is an error (and no store is made).
  // With `auto_save`, every change is saved that long after the last one.
  Store(std::filesystem::path file, nlohmann::json defaults,
        std::optional<std::chrono::milliseconds> auto_save);

  const std::filesystem::path& file() const { return file_; }

  nlohmann::json get(const std::string& key) const;  // [value, exists]
  bool has(const std::string& key) const;
  nlohmann::json entries() const;  // [[key, value], ...]
  nlohmann::json keys() const;
  nlohmann::json values() const;
  std::size_t length() const;

  void set(const std::string& key, nlohmann::json value);
  bool erase(const std::string& key);  // whether the key was there
  void clear();                        // no keys at all
  void reset();                        // back to the defaults

  // Reads the file again, replacing what is in memory (the defaults under it).
  void reload();
  // Writes the file now. On failure the error is thrown and memory keeps every change.
  void save();
  // Writes the file when something changed since it was last written or read.
  void save_if_changed();
  // Ends the automatic saving (at exit, before the last save).
  void stop_auto_save();

 private:
  nlohmann::json read_over_defaults() const;
  void changed();  // with mutex_ held

  const std::filesystem::path file_;
  const nlohmann::json defaults_;
  mutable std::mutex mutex_;
  nlohmann::json data_;
  std::uint64_t version_ = 0;             // counts changes
  std::uint64_t saved_version_ = 0;       // the version the file holds
  std::mutex write_mutex_;                // one file write at a time, in the order of the snapshots
  std::unique_ptr<DebounceTimer> timer_;  // last: its thread ends before the rest goes
};

}  // namespace vorna::services::store
