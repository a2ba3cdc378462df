/*
 * Turns raw bytes into hexadecimal or Base64 text and back. The readers report malformed text as
 * an empty optional, which keeps it apart from text that decodes to no bytes.
 */
#include "platform/crypto/encoding.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <charconv>

#include "platform/crypto/openssl_bytes.h"

namespace drophop {

std::string ToHex(std::string_view bytes) {
  return fmt::format("{:02x}", fmt::join(BytesIn(bytes), BytesIn(bytes) + bytes.size(), ""));
}

std::optional<std::string> FromHex(std::string_view text) {
  if (text.size() % 2 != 0) return std::nullopt;
  std::string bytes(text.size() / 2, '\0');
  for (size_t i = 0; i < bytes.size(); ++i) {
    const char* digits = text.data() + 2 * i;
    // Both characters must be consumed, so "4g" and "0x" fail although their first digit parses.
    if (std::from_chars(digits, digits + 2, BytesOut(bytes)[i], 16).ptr != digits + 2) return std::nullopt;
  }
  return bytes;
}

std::string ToBase64(std::string_view bytes) {
  std::string text((bytes.size() + 2) / 3 * 4, '\0');
  // OpenSSL also writes a closing NUL, which lands on the string's own terminator.
  EVP_EncodeBlock(BytesOut(text), BytesIn(bytes), static_cast<int>(bytes.size()));
  return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
  std::string digits(text);
  std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
  // OpenSSL reads "=" as a zero wherever it stands, and leaves the fill in its output.
  const size_t fill = digits.size() - std::min(digits.find('='), digits.size());
  // The fill is counted from the first "=": "QQ==" has 2 and passes, while "QQ=A" also has 2 but
  // ends in a digit and fails.
  if (digits.size() % 4 != 0 || fill > 2 || (fill > 0 && digits.back() != '=')) return std::nullopt;
  std::string bytes(digits.size() / 4 * 3, '\0');
  const int size = EVP_DecodeBlock(BytesOut(bytes), BytesIn(digits), static_cast<int>(digits.size()));
  if (size != static_cast<int>(bytes.size())) return std::nullopt;
  // "QQ==" decodes to three bytes, and dropping two leaves the one that was encoded.
  bytes.resize(bytes.size() - fill);
  return bytes;
}

}  // namespace drophop
