#pragma once

#include <string>
#include <string_view>

namespace drophop {

// The byte-level operations under the reward server's packages. Bytes travel in strings, and a key or a package of
// the wrong length throws `std::runtime_error`.
class CommonUtil {
 public:
  // 32 lower-case hex digits.
  static std::string Md5Sum(std::string_view value);
  // The vector, then the cipher text of the zero-padded text.
  static std::string AESEncrypt(std::string_view plainText, std::string_view strKey, std::string_view iv);
  // The zeros of the padding stay at the end.
  static std::string AESDecrypt(std::string_view cipherText, std::string_view strKey);
  // The bytes as well-formed UTF-8.
  static std::string Byte2String(std::string_view bytes);
};

}  // namespace drophop
