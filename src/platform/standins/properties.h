#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace drophop {

// A flag, a number or a text that goes to an outside service.
struct PropertyValue {
  template <std::same_as<bool> Flag>
  PropertyValue(Flag flag) : held(flag) {}
  template <std::integral Integer>
  requires(!std::same_as<Integer, bool>) PropertyValue(Integer number) : held(static_cast<int64_t>(number)) {}
  template <std::floating_point Real>
  PropertyValue(Real number) : held(static_cast<double>(number)) {}
  PropertyValue(std::string text) : held(std::move(text)) {}
  PropertyValue(std::string_view text) : held(std::string(text)) {}
  // No value.
  PropertyValue(std::nullptr_t) : held(nullptr) {}
  PropertyValue(const char* text) : held(std::string(text)) {}

  // A number as its decimal text, a flag as "True" or "False".
  std::string Text() const;

  std::variant<bool, int64_t, double, std::string, std::nullptr_t> held;
};

struct Property {
  Property(std::string_view key, PropertyValue value) : key(key), value(std::move(value)) {}

  std::string key;
  PropertyValue value;
};

// An ordered map, written at the call as {{"key", value}, ...}.
using Properties = std::vector<Property>;

}  // namespace drophop
