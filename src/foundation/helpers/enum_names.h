#pragma once

#include <concepts>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace drophop {

// The names of an enumeration's members, for tables, saved state and analytics. Declaring the enumeration is all it
// takes: the names are read from the compiler's own spelling of the values from -1 to 254.
template <class E>
concept NamedEnum = std::same_as < std::underlying_type_t<E>,
int > &&!std::convertible_to<E, int>;

struct EnumMember {
  int value;
  std::string_view name;
};

namespace detail {

constexpr int FirstEnumValue = -1;
constexpr int EnumValueCount = 256;

template <auto... Values>
const char* SpellValues() {
  return __PRETTY_FUNCTION__;
}

template <class E, int... Offsets>
const char* SpellRange(std::integer_sequence<int, Offsets...>) {
  return SpellValues<static_cast<E>(FirstEnumValue + Offsets)...>();
}

std::vector<EnumMember> ReadMembers(std::string_view spelling);
std::string NameAmong(std::span<const EnumMember> members, int value);
std::optional<int> ValueAmong(std::span<const EnumMember> members, std::string_view text);

}  // namespace detail

// In ascending order of value.
template <NamedEnum E>
std::span<const EnumMember> MembersOf() {
  static const std::vector<EnumMember> members =
      detail::ReadMembers(detail::SpellRange<E>(std::make_integer_sequence<int, detail::EnumValueCount>()));
  return members;
}

// A value without a name gives its number.
template <NamedEnum E>
std::string NameOf(E value) {
  return detail::NameAmong(MembersOf<E>(), static_cast<int>(value));
}

// The member with this exact name or decimal number.
template <NamedEnum E>
std::optional<E> Parse(std::string_view text) {
  const std::optional<int> value = detail::ValueAmong(MembersOf<E>(), text);
  return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

}  // namespace drophop
