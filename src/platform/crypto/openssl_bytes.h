#pragma once

#include <string>
#include <string_view>

// OpenSSL's view of the bytes in a string.
namespace drophop {

inline const unsigned char* BytesIn(std::string_view text) {
  return reinterpret_cast<const unsigned char*>(text.data());
}

inline unsigned char* BytesOut(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

}  // namespace drophop
