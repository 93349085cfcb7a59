// Enumerations that know their members' names, for tables, logs and stored texts:
//
//   BRAWLORA_ENUM(Season, int, Spring, Summer, None = 99);
//
//   NameOf(Season::Summer)             // "Summer"; fmt's "{}" gives the same
//   ParseEnum<Season>("Summer")        // absent for an unknown name
//   ReadEnum<Season>(row["season"])    // a table field; an unknown name is an error
//   ToIndex(Season::Summer)            // 1
#pragma once

#include <fmt/core.h>

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "foundation/prelude.h"

/// For use directly in `namespace brawlora`. A member's value, when given, is a plain decimal number.
#define BRAWLORA_ENUM(Type, Underlying, ...)                           \
  enum class Type : Underlying;                                        \
  constexpr std::string_view MemberList(Type) { return #__VA_ARGS__; } \
  enum class Type : Underlying { __VA_ARGS__ }

namespace brawlora {

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) { MemberList(value); };

template <NamedEnum E>
inline constexpr std::size_t kEnumCount = [] {
  std::size_t count = 1;
  for (const char letter : MemberList(E{})) count += letter == ',';
  return count;
}();

template <NamedEnum E>
struct EnumMembers {
  std::array<std::string_view, kEnumCount<E>> names{};
  std::array<E, kEnumCount<E>> values{};
};

/// The names and values of an enumeration, in the order of their declaration.
template <NamedEnum E>
inline constexpr EnumMembers<E> kEnum = [] {
  EnumMembers<E> members;
  std::string_view rest = MemberList(E{});
  int value = 0;
  for (std::size_t i = 0; i < kEnumCount<E>; ++i, ++value) {
    rest.remove_prefix(rest.find_first_not_of(", "));
    const std::string_view member = rest.substr(0, rest.find(','));
    rest.remove_prefix(member.size());
    if (const std::size_t sign = member.find('='); sign != member.npos) {
      value = 0;
      for (const char digit : member.substr(member.find_first_not_of("= ", sign))) value = value * 10 + (digit - '0');
    }
    members.names[i] = member.substr(0, member.find_first_of(" ="));
    members.values[i] = static_cast<E>(value);
  }
  return members;
}();

template <class E>
  requires std::is_enum_v<E>
constexpr int ToIndex(E value) {
  return static_cast<int>(value);
}

/// Empty for a value that is no member.
template <NamedEnum E>
constexpr std::string_view NameOf(E value) {
  for (std::size_t i = 0; i < kEnumCount<E>; ++i) {
    if (kEnum<E>.values[i] == value) return kEnum<E>.names[i];
  }
  return {};
}

template <NamedEnum E>
constexpr std::optional<E> ParseEnum(std::string_view name) {
  for (std::size_t i = 0; i < kEnumCount<E>; ++i) {
    if (kEnum<E>.names[i] == name) return kEnum<E>.values[i];
  }
  return std::nullopt;
}

/// `field` is a `TableRow`.
template <NamedEnum E, class Field>
E ReadEnum(const Field& field) {
  return kEnum<E>.values[field.IndexIn(kEnum<E>.names)];
}

}  // namespace brawlora

template <brawlora::NamedEnum E>
struct fmt::formatter<E> {
  constexpr auto parse(fmt::format_parse_context& context) { return context.begin(); }
  auto format(E value, fmt::format_context& context) const {
    return fmt::format_to(context.out(), "{}", brawlora::NameOf(value));
  }
};
