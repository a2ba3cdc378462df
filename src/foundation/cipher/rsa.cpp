/*
 * Enciphers text as UTF-16 bytes under a stored key pair and wraps the result in Base64;
 * decrypting takes the same steps backwards. Each call reads the key pair from the preferences,
 * and generates it first if it is missing.
 */
#include "foundation/cipher/rsa.h"

#include "platform/core/utf8.h"
#include "platform/crypto/cipher.h"
#include "platform/crypto/encoding.h"
#include "platform/storage/prefs.h"
#include "platform/storage/settings.h"

namespace drophop {
namespace {

constexpr char32_t FirstPaired = 0x10000, HighSurrogate = 0xD800, LowSurrogate = 0xDC00, SurrogateBits = 0x3FF;

// The preference's name contains the application identifier. If that changes, a new pair is made,
// and text enciphered under the old one can no longer be read.
RsaKeyPair OwnKeyPair() {
  const Settings& settings = Settings::Current();
  const std::string key = "packet" + settings.application.identifier;
  const TextPref stored{key};
  if (!stored.Has()) stored.Set(RsaKeyPair::Generate(settings.keys.storedKeyPair).stored);
  return {stored.Get(), settings.keys.storedKeyPair};
}

// Low byte first.
std::string ToUtf16(std::string_view text) {
  std::string bytes;
  const auto put = [&](char32_t unit) { bytes += {static_cast<char>(unit & 0xFF), static_cast<char>(unit >> 8)}; };
  for (char32_t character : DecodeUtf8(text)) {
    // A character beyond 16 bits becomes two units. For U+1F600 the offset is 0xF600, whose upper
    // bits 0x3D give 0xD83D, and the lower ten bits 0x200 give 0xDE00.
    if (character >= FirstPaired) put(HighSurrogate + ((character - FirstPaired) >> 10));
    put(character >= FirstPaired ? LowSurrogate + (character & SurrogateBits) : character);
  }
  return bytes;
}

std::string FromUtf16(std::string_view bytes) {
  std::u32string characters;
  // An odd byte at the end is ignored.
  for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
    const char32_t unit = static_cast<unsigned char>(bytes[i]) | static_cast<unsigned char>(bytes[i + 1]) << 8;
    // A low surrogate completes the unit before it: 0xD83D followed by 0xDE00 gives 0x10000 +
    // 0xF400 + 0x200, which is U+1F600 again.
    if ((unit & ~SurrogateBits) == LowSurrogate && !characters.empty()) {
      characters.back() = FirstPaired + ((characters.back() & SurrogateBits) << 10) + (unit & SurrogateBits);
    } else {
      characters += unit;
    }
  }
  return EncodeUtf8(characters);
}

}  // namespace

std::string RSA::Encrypt(std::string_view text) { return ToBase64(OwnKeyPair().Encrypt(ToUtf16(text))); }

std::string RSA::Decrypt(std::string_view base64) {
  const auto bytes = FromBase64(base64);
  if (!bytes) throw std::runtime_error("the cipher text is not Base64");
  return FromUtf16(OwnKeyPair().Decrypt(*bytes));
}

}  // namespace drophop
