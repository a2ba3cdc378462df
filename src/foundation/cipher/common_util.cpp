/*
 * Passes byte strings on to the platform's MD5, AES in CFB mode and UTF-8 routines, keeping no
 * state between calls.
 */
#include "foundation/cipher/common_util.h"

#include "platform/core/utf8.h"
#include "platform/crypto/cipher.h"
#include "platform/crypto/encoding.h"

namespace drophop {

std::string CommonUtil::Md5Sum(std::string_view value) { return ToHex(Md5(value)); }

std::string CommonUtil::AESEncrypt(std::string_view plainText, std::string_view strKey, std::string_view iv) {
  return AesCfb::Seal(plainText, strKey, iv);
}

std::string CommonUtil::AESDecrypt(std::string_view cipherText, std::string_view strKey) {
  return AesCfb::Open(cipherText, strKey);
}

// The round trip through code points is what makes the result well formed.
std::string CommonUtil::Byte2String(std::string_view bytes) { return EncodeUtf8(DecodeUtf8(bytes)); }

}  // namespace drophop
