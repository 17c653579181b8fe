#pragma once
// Owning references to GLib and WebKit objects, so every reference taken is given back once.
#include <glib-object.h>
#include <webkit2/webkit2.h>

#include <utility>

namespace vorna::platform::gtk {

template <typename T>
struct RefTraits {
  static void ref(T* p) { g_object_ref(p); }
  static void unref(T* p) { g_object_unref(p); }
};

template <>
struct RefTraits<WebKitScriptMessageReply> {
  static void ref(WebKitScriptMessageReply* p) { webkit_script_message_reply_ref(p); }
  static void unref(WebKitScriptMessageReply* p) { webkit_script_message_reply_unref(p); }
};

template <>
struct RefTraits<GMainLoop> {
  static void ref(GMainLoop* p) { g_main_loop_ref(p); }
  static void unref(GMainLoop* p) { g_main_loop_unref(p); }
};

template <>
struct RefTraits<GBytes> {
  static void ref(GBytes* p) { g_bytes_ref(p); }
  static void unref(GBytes* p) { g_bytes_unref(p); }
};

template <typename T>
class Ref {
 public:
  Ref() = default;
  // Takes over a reference the caller owns (a "transfer full" result).
  static Ref adopt(T* p) { return Ref(p); }
  // Takes a reference of its own (a "transfer none" result).
  static Ref retain(T* p) {
    if (p) RefTraits<T>::ref(p);
    return Ref(p);
  }

  Ref(const Ref& other) : p_(other.p_) {
    if (p_) RefTraits<T>::ref(p_);
  }
  Ref(Ref&& other) noexcept : p_(std::exchange(other.p_, nullptr)) {}
  Ref& operator=(Ref other) noexcept {
    std::swap(p_, other.p_);
    return *this;
  }
  ~Ref() {
    if (p_) RefTraits<T>::unref(p_);
  }

  T* get() const { return p_; }
  explicit operator bool() const { return p_ != nullptr; }

 private:
  explicit Ref(T* p) : p_(p) {}
  T* p_ = nullptr;
};

}  // namespace vorna::platform::gtk
