#pragma once

#include <map>
#include <memory>
#include <tuple>

#include "platform/render/bitmap.h"
#include "platform/render/text_style.h"

namespace drophop {

// The game's type: League Spartan, falling back to a Chinese face and then to a question mark; and the colour
// symbols. Each file is opened on first use, and a missing one is a `FatalError`. It holds nothing of the game, so it
// lives as long as the process.
class Fonts {
 public:
  // The height of a capital letter, as a share of the font size.
  static constexpr float CapHeight = 0.68f;

  // A rasterised glyph; only the alpha of its pixels matters.
  struct Glyph {
    Bitmap coverage;
    // From the pen to the bitmap's top left corner, y down.
    PixelSize offset;
  };

  static Fonts& Get();
  ~Fonts();

  // As shares of the font size.
  float Advance(char32_t character, FontWeight weight);
  float Kerning(char32_t left, char32_t right, FontWeight weight);

  // With an outline above 0, the band of that many pixels on either side of the glyph's edge.
  const Glyph& Rasterise(char32_t character, FontWeight weight, int size, int outline);
  // At the symbol font's one size; empty when it has no such character.
  Bitmap RasteriseSymbol(char32_t character);
  bool HasSymbol(char32_t character);

  // Forgets the rasterised glyphs, whose sizes suited the last window.
  void DropGlyphs() { glyphs.clear(); }

 private:
  class Face;

  Fonts();
  // The face that draws the character, which becomes a question mark when none has it.
  Face& FaceFor(char32_t& character, FontWeight weight);

  std::unique_ptr<Face> bold, medium, chinese, symbols;
  std::map<std::tuple<char32_t, char32_t, FontWeight>, float> measures;
  std::map<std::tuple<char32_t, FontWeight, int, int>, Glyph> glyphs;
};

}  // namespace drophop
