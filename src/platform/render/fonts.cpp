#include "platform/render/fonts.h"

#include <SDL_ttf.h>

#include <cmath>
#include <utility>

#include "platform/core/error.h"

namespace drophop {
namespace {

// Large enough that whole-pixel metrics are exact for any size that is drawn.
constexpr int MeasuringSize = 500;
constexpr int SymbolSize = 109;
constexpr SDL_Color White{255, 255, 255, 255};

}  // namespace

// One font file. Changing a font's size empties its cache, so measuring and drawing each have their own.
class Fonts::Face {
 public:
  Face(const char* path, const char* package, int size = MeasuringSize, float scale = 1)
      : scale(scale), path(path), package(package), size(size) {}

  TTF_Font* Measuring() { return Open(measuring); }

  TTF_Font* Drawing(int pixelSize, int outline) {
    TTF_Font* font = Open(drawing);
    if (std::exchange(drawingSize, pixelSize) != pixelSize) {
      TTF_SetFontSize(font, static_cast<int>(std::lround(static_cast<float>(pixelSize) * scale)));
    }
    if (TTF_GetFontOutline(font) != outline) TTF_SetFontOutline(font, outline);
    return font;
  }

  bool Has(char32_t character) { return TTF_GlyphIsProvided32(Measuring(), character) != 0; }

  // Makes the face's letters as large as the main face's.
  const float scale;

 private:
  using Font = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

  TTF_Font* Open(Font& font) {
    if (font) return font.get();
    font.reset(TTF_OpenFont(path, size));
    if (!font) throw FatalError(fmt::format("cannot open the font {}; install the package {}", path, package));
    TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
    return font.get();
  }

  const char* path;
  const char* package;
  int size;
  int drawingSize = 0;
  Font measuring{nullptr, &TTF_CloseFont};
  Font drawing{nullptr, &TTF_CloseFont};
};

Fonts& Fonts::Get() {
  static Fonts fonts;
  return fonts;
}

Fonts::Fonts()
    : bold(new Face("/usr/share/fonts/opentype/league-spartan/LeagueSpartan-Bold.otf", "fonts-league-spartan")),
      medium(new Face("/usr/share/fonts/opentype/league-spartan/LeagueSpartan-Medium.otf", "fonts-league-spartan")),
      chinese(new Face("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", "fonts-wqy-microhei", MeasuringSize, 0.88f)),
      symbols(new Face("/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf", "fonts-noto-color-emoji", SymbolSize)) {
  if (TTF_Init() != 0) throw FatalError(fmt::format("cannot start the font library: {}", TTF_GetError()));
}

Fonts::~Fonts() {
  for (auto* face : {&bold, &medium, &chinese, &symbols}) face->reset();
  TTF_Quit();
}

Fonts::Face& Fonts::FaceFor(char32_t& character, FontWeight weight) {
  Face& main = weight == FontWeight::Bold ? *bold : *medium;
  if (main.Has(character)) return main;
  if (chinese->Has(character)) return *chinese;
  character = U'?';
  return main;
}

float Fonts::Advance(char32_t character, FontWeight weight) {
  const auto [entry, isNew] = measures.try_emplace({0, character, weight});
  if (isNew) {
    Face& face = FaceFor(character, weight);
    int advance = 0;
    TTF_GlyphMetrics32(face.Measuring(), character, nullptr, nullptr, nullptr, nullptr, &advance);
    entry->second = static_cast<float>(advance) * face.scale / MeasuringSize;
  }
  return entry->second;
}

// The face keeps its kerning in tables that only the shaper reads, so a pair is measured as a text.
float Fonts::Kerning(char32_t left, char32_t right, FontWeight weight) {
  const auto isPlain = [](char32_t character) { return character > U' ' && character <= U'~'; };
  if (!isPlain(left) || !isPlain(right) || left == U'f') return 0;
  const auto [entry, isNew] = measures.try_emplace({left, right, weight});
  if (isNew) {
    TTF_Font* font = FaceFor(left, weight).Measuring();
    const auto width = [font](std::initializer_list<char32_t> characters) {
      std::string text = " ";
      for (const char32_t character : characters) text += static_cast<char>(character);
      int measured = 0;
      TTF_SizeUTF8(font, (text + ' ').c_str(), &measured, nullptr);
      return static_cast<float>(measured) / MeasuringSize;
    };
    entry->second = width({left, right}) - width({}) - Advance(left, weight) - Advance(right, weight);
  }
  return entry->second;
}

const Fonts::Glyph& Fonts::Rasterise(char32_t character, FontWeight weight, int size, int outline) {
  const auto [entry, isNew] = glyphs.try_emplace({character, weight, size, outline});
  Glyph& glyph = entry->second;
  if (!isNew) return glyph;

  const Glyph* plain = outline > 0 ? &Rasterise(character, weight, size, 0) : nullptr;
  TTF_Font* font = FaceFor(character, weight).Drawing(size, outline);
  glyph.coverage = Bitmap::Take(TTF_RenderGlyph32_Blended(font, character, White)).Trimmed();
  if (plain) {
    glyph.offset = plain->offset - (glyph.coverage.size - plain->coverage.size) / 2;
  } else {
    TTF_GlyphMetrics32(font, character, &glyph.offset.x, nullptr, nullptr, &glyph.offset.y, nullptr);
    glyph.offset.y = -glyph.offset.y;
  }
  return glyph;
}

Bitmap Fonts::RasteriseSymbol(char32_t character) {
  return Bitmap::Take(TTF_RenderGlyph32_Blended(symbols->Measuring(), character, White));
}

bool Fonts::HasSymbol(char32_t character) { return symbols->Has(character); }

}  // namespace drophop
