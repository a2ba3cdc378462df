#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/render/bitmap.h"
#include "platform/render/text_style.h"

namespace drophop {

// The game's type: League Spartan, falling back to Noto faces for the other alphabets, to a Chinese face for Chinese,
// Japanese and Korean, to the colour symbols for emoji, and at last to a question mark; and the colour symbols. Each
// file is opened on first use, and a missing one is a `FatalError`. It holds nothing of the game, so it lives as long
// as the process.
class Fonts {
 public:
  // The height of a capital letter, as a share of the font size.
  static constexpr float CapHeight = 0.68f;

  // A rasterised glyph; only the alpha of its pixels matters.
  struct Glyph {
    Bitmap coverage;
    // From the pen to the bitmap's top left corner, y down.
    PixelSize offset;
    // An emoji keeps its own colours; other glyphs take the text's.
    bool isColour = false;
  };

  // Whether the script's letters join or reorder, so that a run of them is shaped as a whole: Arabic, Hebrew (which
  // runs right to left), Devanagari and Thai.
  // The shaper's name of its script, or null for the others.
  static const char* ScriptOf(char32_t character);
  static bool IsRightToLeft(char32_t character);

  static Fonts& Get();
  ~Fonts();

  // As shares of the font size.
  float Advance(char32_t character, FontWeight weight);
  float Kerning(char32_t left, char32_t right, FontWeight weight);
  // A run of one shaped script, as a share of the font size.
  float RunAdvance(std::u32string_view run, FontWeight weight);

  // With an outline above 0, the band of that many pixels on either side of the glyph's edge.
  const Glyph& Rasterise(char32_t character, FontWeight weight, int size, int outline);
  const Glyph& RasteriseRun(std::u32string_view run, FontWeight weight, int size, int outline);
  // At the symbol font's one size; empty when it has no such character.
  Bitmap RasteriseSymbol(char32_t character);
  bool HasSymbol(char32_t character);

  // Forgets the rasterised glyphs, whose sizes suited the last window.
  void DropGlyphs() {
    glyphs.clear();
    runs.clear();
  }

  // The file of the face that draws the character; empty when none has it.
  std::string FileFor(char32_t character, FontWeight weight);

 private:
  class Face;

  Fonts();
  // The face that draws the character, which becomes a question mark when none has it.
  Face& FaceFor(char32_t& character, FontWeight weight);

  // In the order in which they are asked, for each weight; the symbols come last.
  std::vector<std::unique_ptr<Face>> bold, medium;
  std::unique_ptr<Face> symbols;
  std::map<std::tuple<char32_t, char32_t, FontWeight>, float> measures;
  std::map<std::tuple<char32_t, FontWeight, int, int>, Glyph> glyphs;
  std::map<std::tuple<std::u32string, FontWeight, int, int>, Glyph> runs;
  std::map<std::pair<std::u32string, FontWeight>, float> runMeasures;
};

}  // namespace drophop
