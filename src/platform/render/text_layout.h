#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/text_style.h"

namespace drophop {

// A text broken into lines and placed. It is measured at one fixed font size, so it is the same in every window.
struct TextLayout {
  struct Glyph {
    char32_t character;
    // A word of a script whose letters join or reorder, set as a whole; `character` is its first.
    std::u32string run;
    // The start of its baseline, from the top left corner of the block, y down.
    Vec2 pen;
    // Set by a colour tag.
    std::optional<Color> color;
  };

  std::vector<Glyph> glyphs;
  Vec2 extent{0, 0};
  // The style's size, or less when the text had to shrink.
  float size = 0;
};

TextLayout LayOutText(std::string_view text, const TextStyle& style, Vec2 room);

// The file of the face that draws the character; empty when none has it.
std::string FontFileFor(char32_t character, FontWeight weight);

// The width of one line, trailing blanks included.
float TextWidth(std::u32string_view characters, const TextStyle& style);

}  // namespace drophop
