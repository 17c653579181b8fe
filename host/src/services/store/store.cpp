/*
 * Keeps the store's data in memory under mutex_ and counts its changes in version_; a save is due
 * while saved_version_ differs. Changes poke the timer, whose thread comes back through
 * save_if_changed. Where both locks are needed, write_mutex_ is taken before mutex_.
 */
#include "services/store/store.h"

#include <cstdio>

#include "services/store/store_file.h"

namespace vorna::services::store {

using nlohmann::json;

Store::Store(std::filesystem::path file, json defaults,
             std::optional<std::chrono::milliseconds> auto_save)
    : file_(std::move(file)), defaults_(std::move(defaults)) {
  data_ = read_over_defaults();
  if (auto_save) {
    timer_ = std::make_unique<DebounceTimer>(*auto_save, [this] {
      // Runs on the timer's thread, where an escaping exception would end the process. The change
      // stays unsaved and is tried again by a later save.
      try {
        save_if_changed();
      } catch (const std::exception& e) {
        std::fprintf(stderr, "automatic save of %s failed: %s\n", file_.c_str(), e.what());
      }
    });
  }
}

json Store::read_over_defaults() const {
  json data = defaults_;
  // Merges top-level keys only: defaults {"a":1,"b":{"x":1}} under a file with {"b":{"y":2}} give
  // {"a":1,"b":{"y":2}}.
  if (std::optional<json> stored = read_store_file(file_))
    for (auto& [key, value] : stored->items()) data[key] = std::move(value);
  return data;
}

void Store::changed() {
  ++version_;
  if (timer_) timer_->poke();
}

json Store::get(const std::string& key) const {
  std::lock_guard lock(mutex_);
  auto it = data_.find(key);
  // The flag tells a missing key from a stored null, which gives [null, true].
  if (it == data_.end()) return json::array({nullptr, false});
  return json::array({*it, true});
}

bool Store::has(const std::string& key) const {
  std::lock_guard lock(mutex_);
  return data_.contains(key);
}

json Store::entries() const {
  std::lock_guard lock(mutex_);
  json pairs = json::array();
  for (const auto& [key, value] : data_.items()) pairs.push_back(json::array({key, value}));
  return pairs;
}

json Store::keys() const {
  std::lock_guard lock(mutex_);
  json names = json::array();
  for (const auto& [key, value] : data_.items()) names.push_back(key);
  return names;
}

json Store::values() const {
  std::lock_guard lock(mutex_);
  json list = json::array();
  for (const auto& [key, value] : data_.items()) list.push_back(value);
  return list;
}

std::size_t Store::length() const {
  std::lock_guard lock(mutex_);
  return data_.size();
}

void Store::set(const std::string& key, json value) {
  std::lock_guard lock(mutex_);
  data_[key] = std::move(value);
  changed();
}

bool Store::erase(const std::string& key) {
  std::lock_guard lock(mutex_);
  if (data_.erase(key) == 0) return false;
  changed();
  return true;
}

void Store::clear() {
  std::lock_guard lock(mutex_);
  data_ = json::object();
  changed();
}

void Store::reset() {
  std::lock_guard lock(mutex_);
  data_ = defaults_;
  changed();
}

void Store::reload() {
  std::lock_guard writing(write_mutex_);  // not while a write of the old contents is under way
  json fresh = read_over_defaults();      // a damaged file throws here and memory stays as it was
  std::lock_guard lock(mutex_);
  data_ = std::move(fresh);
  // Memory now matches what was read, so an automatic save still pending finds nothing to write.
  saved_version_ = ++version_;
}

void Store::save() {
  std::lock_guard writing(write_mutex_);
  json snapshot;
  std::uint64_t version;
  {
    std::lock_guard lock(mutex_);
    // Copied so that the slow file write runs without mutex_. If version 5 is being written and a
    // set makes it 6, saved_version_ becomes 5 and the next save_if_changed writes again.
    snapshot = data_;
    version = version_;
  }
  write_store_file(file_, snapshot);
  std::lock_guard lock(mutex_);
  if (version > saved_version_) saved_version_ = version;
}

void Store::save_if_changed() {
  {
    std::lock_guard lock(mutex_);
    if (saved_version_ == version_) return;
  }
  // Called after mutex_ is released, because save locks it again.
  save();
}

void Store::stop_auto_save() {
  // Waits for an automatic save under way, so the caller must not hold either mutex.
  if (timer_) timer_->stop();
}

}  // namespace vorna::services::store
