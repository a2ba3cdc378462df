/*
 * Converts between UTF-8 bytes and code points, one character per round, with one table of length
 * limits serving both directions.
 */
#include "platform/core/utf8.h"

#include <bit>
#include <cstdint>

namespace drophop {
namespace {

// The first character that needs a sequence of each length.
constexpr char32_t SmallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};

bool IsCharacter(char32_t value) { return value <= 0x10FFFF && (value < 0xD800 || value > 0xDFFF); }

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string characters;
  while (!text.empty()) {
    const auto lead = static_cast<uint8_t>(text.front());
    // The leading ones give the length: 0 for ASCII, 2 to 4 for a lead byte, 1 for a stray
    // trailing byte.
    const auto length = static_cast<size_t>(std::countl_one(lead));
    char32_t value = lead & 0x7Fu >> length;
    size_t used = 1;
    // Stops at the first byte that does not continue the sequence, which then starts the next
    // character.
    while (used < length && used < text.size() && (text[used] & 0xC0) == 0x80)
      value = value << 6 | (text[used++] & 0x3F);
    // The last test refuses overlong forms, such as C0 80 for 0.
    const bool isWhole = length >= 2 && length <= 4 && used == length && value >= SmallestOfLength[length];
    characters += length == 0 || (isWhole && IsCharacter(value)) ? value : U'?';
    text.remove_prefix(used);
  }
  return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
  std::string text;
  for (const char32_t character : characters) {
    int trailing = 0;
    while (trailing < 3 && character >= SmallestOfLength[trailing + 2]) ++trailing;
    // The low byte is C0, E0 or F0 for one, two or three trailing bytes; the cast drops the rest.
    // U+00E9 becomes C3 A9.
    const char32_t marker = trailing == 0 ? 0 : 0xFF80u >> trailing;
    text += static_cast<char>(marker | character >> 6 * trailing);
    while (trailing-- > 0) text += static_cast<char>(0x80 | (character >> 6 * trailing & 0x3F));
  }
  return text;
}

}  // namespace drophop
