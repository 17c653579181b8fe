/*
 * Keeps the cookies of many curl handles in one libcurl share and mirrors the lasting ones to a
 * file. The constructor loads the file into the share through a short-lived handle, attach joins a
 * request handle to it, and save lists the cookies through another short-lived handle and replaces
 * the file. libcurl calls lock and unlock around its own access to the share, while save_mutex_
 * keeps whole saves apart.
 */
#include "services/http/cookie_jar.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <system_error>

#include "services/http/curl_easy.h"

namespace vorna::services::http {
namespace {

// Netscape cookie line: domain, subdomains, path, secure, expiry, name, value (tab separated).
bool is_persistent(std::string_view line) {
  std::size_t start = 0;
  // Skips four tabs, which leaves `start` at the fifth field, the expiry. A line with 1900000000
  // there is kept, one with 0 is a session cookie and is dropped, as is a line with too few
  // fields.
  for (int field = 0; field < 4; ++field) {
    start = line.find('\t', start);
    if (start == std::string_view::npos) return false;
    ++start;
  }
  std::size_t end = line.find('\t', start);
  if (end == std::string_view::npos) return false;
  std::string_view expiry = line.substr(start, end - start);
  return !expiry.empty() && expiry != "0";
}

void write_all(int fd, const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    // A write may take fewer bytes than offered, so `done` moves on by what was taken and the loop
    // offers the rest.
    ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) throw std::system_error(errno, std::generic_category(), "write");
    done += static_cast<std::size_t>(n);
  }
}

// Cookies can be credentials: the jar is readable by its owner only.
void replace_file(const std::filesystem::path& file, const std::string& text) {
  std::filesystem::create_directories(file.parent_path());
  // The temporary file sits in the target's own folder because rename is atomic only within one
  // file system. mkostemp overwrites the X characters in place, so `temp` afterwards holds the
  // real name used by rename and unlink.
  std::string temp = (file.parent_path() / (file.filename().string() + ".XXXXXX")).string();
  int fd = ::mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) throw std::system_error(errno, std::generic_category(), "create " + temp);
  try {
    // Set before the first byte is written, so the cookies never sit in a file with wider
    // permissions.
    if (::fchmod(fd, 0600) != 0) throw std::system_error(errno, std::generic_category(), "chmod");
    write_all(fd, text);
    // The data must reach the disk before the rename; otherwise a system crash could leave the
    // jar's name on an empty or partial file.
    if (::fsync(fd) != 0) throw std::system_error(errno, std::generic_category(), "fsync");
    if (::close(fd) != 0) {
      // On Linux the descriptor is gone even when close fails, and another thread may already have
      // its number, so the handler below must not close it again.
      fd = -1;
      throw std::system_error(errno, std::generic_category(), "close");
    }
    fd = -1;
    if (::rename(temp.c_str(), file.c_str()) != 0)
      throw std::system_error(errno, std::generic_category(), "rename");
  } catch (...) {
    if (fd >= 0) ::close(fd);
    ::unlink(temp.c_str());
    throw;
  }
}

}  // namespace

CookieJar::CookieJar(std::filesystem::path file) : file_(std::move(file)) {
  curl::initialise();
  share_ = curl_share_init();
  if (!share_) throw std::bad_alloc();
  curl_share_setopt(share_, CURLSHOPT_LOCKFUNC, &CookieJar::lock);
  curl_share_setopt(share_, CURLSHOPT_UNLOCKFUNC, &CookieJar::unlock);
  // libcurl keeps this pointer for the lock callbacks, so the jar must stay at one address for as
  // long as the share exists.
  curl_share_setopt(share_, CURLSHOPT_USERDATA, this);
  curl_share_setopt(share_, CURLSHOPT_SHARE, CURL_LOCK_DATA_COOKIE);

  std::error_code ec;
  if (!std::filesystem::exists(file_, ec)) return;
  curl::Easy loader = curl::make_easy();
  // Attached first so that the cookies land in the share and outlive the loader. COOKIEFILE only
  // names the file; "RELOAD" makes libcurl read it at once, without a transfer.
  attach(loader.get());
  curl::set(loader.get(), CURLOPT_COOKIEFILE, file_.c_str());
  curl::set(loader.get(), CURLOPT_COOKIELIST, "RELOAD");
}

// libcurl refuses to clean up a share that is still in use, so attached handles must be closed
// before the jar is destroyed.
CookieJar::~CookieJar() { curl_share_cleanup(share_); }

void CookieJar::attach(CURL* handle) const {
  curl::set(handle, CURLOPT_SHARE, share_);
  // An empty file name switches the cookie engine on without reading anything.
  curl::set(handle, CURLOPT_COOKIEFILE, "");
}

void CookieJar::save() {
  // Covers both the listing and the replacing: otherwise a slower save could put its older list
  // over a newer one.
  std::lock_guard serial(save_mutex_);
  try {
    curl::Easy reader = curl::make_easy();
    attach(reader.get());
    curl_slist* raw = nullptr;
    if (curl_easy_getinfo(reader.get(), CURLINFO_COOKIELIST, &raw) != CURLE_OK)
      throw std::runtime_error("the cookies could not be listed");
    // Takes ownership of the list, which is null when there are no cookies; the file then holds
    // just its heading line.
    curl::Slist cookies(raw);
    std::string text = "# Netscape HTTP Cookie File\n";
    for (curl_slist* line = cookies.get(); line; line = line->next) {
      if (is_persistent(line->data)) {
        text += line->data;
        text += '\n';
      }
    }
    replace_file(file_, text);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "the cookie jar %s could not be written: %s\n", file_.c_str(), e.what());
  }
}

void CookieJar::lock(CURL*, curl_lock_data data, curl_lock_access, void* self) {
  // One mutex per kind of data, so libcurl can hold the locks of two kinds at once without
  // blocking itself. The access mode is ignored: readers lock exclusively too.
  static_cast<CookieJar*>(self)->locks_[static_cast<std::size_t>(data)].lock();
}

void CookieJar::unlock(CURL*, curl_lock_data data, void* self) {
  static_cast<CookieJar*>(self)->locks_[static_cast<std::size_t>(data)].unlock();
}

}  // namespace vorna::services::http
