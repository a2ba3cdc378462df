#pragma once

#include <string>
#include <string_view>

namespace drophop {

// A text cipher under a key pair that is made on first use and kept, enciphered, in the preference store. Failures
// throw `std::runtime_error`.
class RSA {
 public:
  // Base64 of the enciphered UTF-16 bytes, for a text of at most 107 UTF-16 units.
  static std::string Encrypt(std::string_view text);
  static std::string Decrypt(std::string_view base64);
};

}  // namespace drophop
