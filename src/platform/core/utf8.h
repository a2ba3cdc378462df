#pragma once

#include <string>
#include <string_view>

namespace drophop {

// Bytes that are not well-formed UTF-8 become question marks.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);

}  // namespace drophop
