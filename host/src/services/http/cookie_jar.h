#pragma once
// The HTTP client's cookies: one store shared by every request (a libcurl share), read from
// the jar file when the client first runs and written back whole after each exchange.
#include <curl/curl.h>

#include <array>
#include <filesystem>
#include <mutex>

namespace vorna::services::http {

class CookieJar {
 public:
  // Loads `file` when it exists (Netscape cookie-file lines, as libcurl writes them).
  explicit CookieJar(std::filesystem::path file);
  ~CookieJar();
  CookieJar(const CookieJar&) = delete;
  CookieJar& operator=(const CookieJar&) = delete;

  // Makes a request handle read and store its cookies here.
  void attach(CURL* handle) const;
  // Writes the persistent cookies (those with an expiry; session cookies end with the program)
  // to the jar file, replacing it atomically. A failure is reported on stderr only: the
  // exchange itself succeeded.
  void save();

  const std::filesystem::path& file() const { return file_; }

 private:
  static void lock(CURL*, curl_lock_data data, curl_lock_access, void* self);
  static void unlock(CURL*, curl_lock_data data, void* self);

  std::filesystem::path file_;
  std::array<std::mutex, CURL_LOCK_DATA_LAST> locks_;
  CURLSH* share_ = nullptr;
  std::mutex save_mutex_;
};

}  // namespace vorna::services::http
