#pragma once

#include <optional>
#include <string>
#include <string_view>

// Bytes travel in strings here.
namespace drophop {

// Two lower-case digits a byte.
std::string ToHex(std::string_view bytes);
std::optional<std::string> FromHex(std::string_view text);

// The standard alphabet, with "=" fill and without line breaks. Reading skips white space.
std::string ToBase64(std::string_view bytes);
std::optional<std::string> FromBase64(std::string_view text);

}  // namespace drophop
