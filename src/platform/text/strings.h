#pragma once

#include <algorithm>
#include <charconv>
#include <optional>
#include <string_view>

namespace drophop {

// The text without the white space at its ends.
inline std::string_view Trim(std::string_view text) {
  constexpr std::string_view WhiteSpace = " \t\r\n\f\v";
  text.remove_prefix(std::min(text.find_first_not_of(WhiteSpace), text.size()));
  return text.substr(0, text.find_last_not_of(WhiteSpace) + 1);
}

// Compares ASCII letters without their case, whatever the locale.
inline bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [&](char x, char y) { return lower(x) == lower(y); });
}

// The decimal number that the whole text spells, white space aside, if it fits the type.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  text = Trim(text);
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Reads "true" or "false" in any letter case, white space aside.
inline std::optional<bool> ParseBool(std::string_view text) {
  if (EqualsIgnoringCase(Trim(text), "true")) return true;
  if (EqualsIgnoringCase(Trim(text), "false")) return false;
  return std::nullopt;
}

// The form in which the reward service stores and sends a flag.
inline const char* BoolText(bool value) { return value ? "True" : "False"; }

}  // namespace drophop
