#pragma once
// Owning handles of GLib and WebKit values, so every reference taken is given back once and
// every value handed over is freed once: Ref<> for reference-counted ones, Owned<> for those
// with a single owner (texts, errors, lists).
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

template <>
struct RefTraits<GVariant> {
  static void ref(GVariant* p) { g_variant_ref(p); }
  static void unref(GVariant* p) { g_variant_unref(p); }
};

template <>
struct RefTraits<WebKitUserScript> {
  static void ref(WebKitUserScript* p) { webkit_user_script_ref(p); }
  static void unref(WebKitUserScript* p) { webkit_user_script_unref(p); }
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

template <typename T>
struct FreeTraits;

template <>
struct FreeTraits<char> {
  static void free(char* p) { g_free(p); }
};

template <>
struct FreeTraits<GError> {
  static void free(GError* p) { g_error_free(p); }
};

// The list cells only; their data belongs to whoever took it.
template <>
struct FreeTraits<GSList> {
  static void free(GSList* p) { g_slist_free(p); }
};

template <typename T>
class Owned {
 public:
  Owned() = default;
  // Takes over a value the caller owns (a "transfer full" result).
  static Owned adopt(T* p) { return Owned(p); }

  Owned(const Owned&) = delete;
  Owned& operator=(const Owned&) = delete;
  Owned(Owned&& other) noexcept : p_(std::exchange(other.p_, nullptr)) {}
  Owned& operator=(Owned&& other) noexcept {
    if (this != &other) {
      reset();
      p_ = std::exchange(other.p_, nullptr);
    }
    return *this;
  }
  ~Owned() { reset(); }

  T* get() const { return p_; }
  T* operator->() const { return p_; }
  explicit operator bool() const { return p_ != nullptr; }
  // For a "transfer full" out-parameter (GError**, gchar** of g_object_get): what was held is
  // freed first.
  T** out() {
    reset();
    return &p_;
  }

 private:
  explicit Owned(T* p) : p_(p) {}
  void reset() {
    if (p_) FreeTraits<T>::free(std::exchange(p_, nullptr));
  }
  T* p_ = nullptr;
};

}  // namespace vorna::platform::gtk
