// Values that live in the player's store and are used like variables:
//
//   static inline Cached<int> Coins{"Coins", 50};
//
//   Coins += 5;  // written at once; whole numbers saturate instead of overflowing
//   if (Coins >= price) label->SetText(fmt::format("{}", Coins));
//
// Where no conversion is applied (`auto`, `std::min`, a format with options), call `Get()`.
#pragma once

#include <fmt/core.h>

#include <concepts>
#include <optional>
#include <string_view>

#include "engine/core/math.h"
#include "engine/core/run_state.h"
#include "engine/services/store.h"
#include "foundation/platform/presentation.h"

namespace brawlora {

/// A key, and the one that takes its place in the review presentation when that keeps its own progress.
class PropertyKey {
 public:
  constexpr PropertyKey(const char* normal, const char* review = nullptr) : normal_(normal), review_(review) {}
  std::string_view For(bool review) const { return review && review_ ? review_ : normal_; }
  std::string_view Current() const { return For(IsForReview()); }

 private:
  const char* normal_;
  const char* review_;
};

/// How a value is laid down in the store: as its own kind, unless a property names another encoding.
template <class T>
struct AsItself {
  static T Read(std::string_view key, const T& fallback) { return Prefs().Get(key, fallback); }
  static void Write(std::string_view key, const T& value) { Prefs().Set(key, value); }
};

/// A flag as the integer 1 or 0. Anything but 0 reads as on.
struct AsNonZero {
  static bool Read(std::string_view key, bool fallback) { return Prefs().GetInt(key, fallback) != 0; }
  static void Write(std::string_view key, bool on) { Prefs().SetInt(key, on); }
};

/// The same, but only 1 reads as on.
struct AsOne : AsNonZero {
  static bool Read(std::string_view key, bool fallback) { return Prefs().GetInt(key, fallback) == 1; }
};

/// A flag as an integer of the plain store. Anything above 0 reads as on.
struct AsPlainPositive {
  static bool Read(std::string_view key, bool fallback) { return PlainPrefs().GetInt(key, fallback) > 0; }
  static void Write(std::string_view key, bool on) { PlainPrefs().SetInt(key, on); }
};

/// What all properties can do.
template <class T>
class Property {
 public:
  using Value = T;

  Property(const Property&) = delete;

  virtual T Get() const = 0;
  virtual void Set(T value) = 0;

  operator T() const { return Get(); }
  void operator=(T value) { Set(std::move(value)); }
  void operator=(const Property& other) { Set(other.Get()); }

  void operator+=(double amount) {
    if constexpr (std::same_as<T, int>) {
      Set(TruncateToInt(Get() + amount));
    } else {
      Set(Get() + amount);
    }
  }
  void operator-=(double amount) { *this += -amount; }
  void operator++() { *this += 1; }
  void operator--() { *this -= 1; }
  void operator++(int) { *this += 1; }
  void operator--(int) { *this -= 1; }

 protected:
  Property() = default;
  ~Property() = default;
};

/// Reads the store at every access.
template <class T, class Encoding = AsItself<T>>
class Stored : public Property<T> {
 public:
  explicit Stored(PropertyKey key, T fallback = {}) : key_(key), fallback_(std::move(fallback)) {}
  using Property<T>::operator=;
  void operator=(const Stored& other) { Set(other.Get()); }

  T Get() const override { return Encoding::Read(key_.Current(), fallback_); }
  void Set(T value) override { Encoding::Write(key_.Current(), value); }

 private:
  PropertyKey key_;
  T fallback_;
};

/// Remembers what was last set or loaded, and reads the store only until then.
template <class T, class Encoding = AsItself<T>>
class Cached : public Stored<T, Encoding> {
 public:
  using Stored<T, Encoding>::Stored;
  using Property<T>::operator=;
  void operator=(const Cached& other) { Set(other.Get()); }

  T Get() const override { return value_ ? *value_ : Stored<T, Encoding>::Get(); }
  void Set(T value) override {
    value_ = value;
    Stored<T, Encoding>::Set(std::move(value));
  }
  /// Takes the stored value, or the default, and writes it back.
  void Load() { Set(Stored<T, Encoding>::Get()); }

 protected:
  std::optional<T>& value_ = RunState<std::optional<T>>();
};

/// Stored for the record, but never read back: every run starts it at zero.
template <class T>
class WrittenOnly : public Cached<T> {
 public:
  using Cached<T>::Cached;
  using Property<T>::operator=;
  void operator=(const WrittenOnly& other) { this->Set(other.Get()); }

  T Get() const override { return this->value_.value_or(T{}); }
};

template <class P>
concept AnyProperty = std::derived_from<P, Property<typename P::Value>>;

}  // namespace brawlora

template <brawlora::AnyProperty P>
struct fmt::formatter<P> {
  constexpr auto parse(fmt::format_parse_context& context) { return context.begin(); }
  auto format(const P& property, fmt::format_context& context) const {
    return fmt::format_to(context.out(), "{}", property.Get());
  }
};
