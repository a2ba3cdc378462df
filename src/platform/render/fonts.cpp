/*
 * Measures and rasterises characters and shaped runs with SDL_ttf, and caches both kinds of
 * result. For each character `FaceFor` takes the first face of the weight's list that has it, then
 * the colour symbols, then a question mark. Widths are read once at a large size and kept as
 * shares of the font size, while bitmaps come from a second copy of the font that is resized and
 * outlined on demand. The caches are maps keyed by what was asked for, so a returned glyph stays
 * valid until `DropGlyphs`. A face opens its file on the first request, which must fall between
 * `TTF_Init` and `TTF_Quit`.
 */
#include "platform/render/fonts.h"

#include <SDL_ttf.h>

#include <cmath>
#include <utility>

#include "platform/core/error.h"
#include "platform/core/utf8.h"

namespace drophop {
namespace {

// Large enough that whole-pixel metrics are exact for any size that is drawn.
constexpr int MeasuringSize = 500;
constexpr int SymbolSize = 109;
constexpr SDL_Color White{255, 255, 255, 255};
// Emoji stand about as tall as a capital with its descender.
constexpr float SymbolScale = 0.85f;

constexpr const char* NotoFolder = "/usr/share/fonts/truetype/noto/";

struct ShapedScript {
  char32_t first, last;
  // As the shaper names it.
  const char* tag;
  bool isRightToLeft;
};

constexpr ShapedScript ShapedScripts[] = {
    {0x0590, 0x05FF, "Hebr", true},  {0xFB1D, 0xFB4F, "Hebr", true},  {0x0600, 0x06FF, "Arab", true},
    {0x0750, 0x077F, "Arab", true},  {0x08A0, 0x08FF, "Arab", true},  {0xFB50, 0xFDFF, "Arab", true},
    {0xFE70, 0xFEFF, "Arab", true},  {0x0900, 0x097F, "Deva", false}, {0xA8E0, 0xA8FF, "Deva", false},
    {0x0E00, 0x0E7F, "Thai", false},
};

// Both ends of a range count, so 0x05FF is still Hebrew while 0x0700, between two Arabic ranges,
// gives null.
const ShapedScript* FindScript(char32_t character) {
  for (const ShapedScript& script : ShapedScripts) {
    if (character >= script.first && character <= script.last) return &script;
  }
  return nullptr;
}

// Sets the font to shape a run in the script and direction of its first character.
void ShapeAs(TTF_Font* font, char32_t first) {
  // These settings stay with the font, which other runs share, so the direction is set each time,
  // left to right included.
  const ShapedScript* script = FindScript(first);
  TTF_SetFontDirection(font, script && script->isRightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
  if (script) TTF_SetFontScriptName(font, script->tag);
}

// Joiners, variation selectors and the like, which change their neighbours and show nothing themselves.
bool IsInvisible(char32_t character) {
  return (character >= 0x200B && character <= 0x200F) || (character >= 0x2060 && character <= 0x2064) ||
         (character >= 0xFE00 && character <= 0xFE0F) || character == 0xFEFF ||
         (character >= 0xE0000 && character <= 0xE01EF);
}

}  // namespace

// One font file. Changing a font's size empties its cache, so measuring and drawing each have their own.
class Fonts::Face {
 public:
  // Opens nothing yet. `package` is kept as a bare pointer for the error message, so it has to
  // outlive the face, as a string literal does.
  Face(std::string path, const char* package, int size = MeasuringSize, float scale = 1, bool isColour = false)
      : scale(scale), isColour(isColour), size(size), path(std::move(path)), package(package) {}

  TTF_Font* Measuring() { return Open(measuring); }

  // The font stays as the last call set it, so a caller draws with it before asking this face for
  // another size or outline. With a scale of 0.92, a pixel size of 50 sets the font to 46.
  TTF_Font* Drawing(int pixelSize, int outline) {
    TTF_Font* font = Open(drawing);
    if (std::exchange(drawingSize, pixelSize) != pixelSize) {
      TTF_SetFontSize(font, static_cast<int>(std::lround(static_cast<float>(pixelSize) * scale)));
    }
    if (TTF_GetFontOutline(font) != outline) TTF_SetFontOutline(font, outline);
    return font;
  }

  // Asking opens the file, so a missing file throws here even when another face could draw the
  // character.
  bool Has(char32_t character) { return TTF_GlyphIsProvided32(Measuring(), character) != 0; }

  // Makes the face's letters as large as the main face's.
  const float scale;
  // Holds colour pictures at the one size at which it opens.
  const bool isColour;
  const int size;
  const std::string path;

 private:
  using Font = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

  TTF_Font* Open(Font& font) {
    if (font) return font.get();
    // A failed open leaves `font` null, so a later call would try again.
    font.reset(TTF_OpenFont(path.c_str(), size));
    if (!font) throw FatalError(fmt::format("cannot open the font {}; install the package {}", path, package));
    // Hinting fits outlines to the pixels of one size; without it, widths measured at the large
    // size hold in proportion at the others.
    TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
    return font.get();
  }

  const char* package;
  // The size last asked of `Drawing`, before scaling. It starts at 0, so the first call replaces
  // the size at which the file was opened.
  int drawingSize = 0;
  Font measuring{nullptr, &TTF_CloseFont};
  Font drawing{nullptr, &TTF_CloseFont};
};

Fonts& Fonts::Get() {
  static Fonts fonts;
  return fonts;
}

Fonts::Fonts()
    : symbols(new Face(NotoFolder + std::string("NotoColorEmoji.ttf"), "fonts-noto-color-emoji", SymbolSize,
                       SymbolScale, true)) {
  // The symbols' face already exists at this point, before the library has started, which works
  // only because building a face opens no font.
  if (TTF_Init() != 0) throw FatalError(fmt::format("cannot start the font library: {}", TTF_GetError()));
  // Noto's letters are a little larger than League Spartan's at one size.
  constexpr float NotoScale = 0.92f;
  // The order of adding is the order of asking: the main face has to come first, as `FaceFor` also
  // takes the question mark from it. Medium pairs with Noto's Regular, and both weights share the
  // one Chinese file.
  for (auto [faces, spartan, noto] : {std::tuple{&bold, "Bold", "Bold"}, std::tuple{&medium, "Medium", "Regular"}}) {
    faces->emplace_back(new Face(fmt::format("/usr/share/fonts/opentype/league-spartan/LeagueSpartan-{}.otf", spartan),
                                 "fonts-league-spartan"));
    for (const char* family : {"NotoSans", "NotoSansHebrew", "NotoSansArabic", "NotoSansDevanagari", "NotoSansThai"}) {
      faces->emplace_back(
          new Face(fmt::format("{}{}-{}.ttf", NotoFolder, family, noto), "fonts-noto-core", MeasuringSize, NotoScale));
    }
    faces->emplace_back(
        new Face("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", "fonts-wqy-microhei", MeasuringSize, 0.88f));
  }
}

// Members are destroyed only after this body, so the faces are dropped by hand: their fonts have
// to be closed before `TTF_Quit`.
Fonts::~Fonts() {
  bold.clear();
  medium.clear();
  symbols.reset();
  TTF_Quit();
}

const char* Fonts::ScriptOf(char32_t character) {
  const ShapedScript* script = FindScript(character);
  return script ? script->tag : nullptr;
}

bool Fonts::IsRightToLeft(char32_t character) {
  const ShapedScript* script = FindScript(character);
  return script && script->isRightToLeft;
}

// The callers build their cache key before this call, so a character that no face has keeps an
// entry of its own, filled with the question mark's values. After the call they must go on with
// the changed character, since the returned face may lack the original.
Fonts::Face& Fonts::FaceFor(char32_t& character, FontWeight weight) {
  auto& faces = weight == FontWeight::Bold ? bold : medium;
  for (auto& face : faces) {
    if (face->Has(character)) return *face;
  }
  if (symbols->Has(character)) return *symbols;
  character = U'?';
  return *faces.front();
}

std::string Fonts::FileFor(char32_t character, FontWeight weight) {
  const char32_t asked = character;
  Face& face = FaceFor(character, weight);
  // A changed character means that no face had it. A real question mark comes back unchanged and
  // gets its file.
  return character == asked ? face.path : std::string();
}

float Fonts::Advance(char32_t character, FontWeight weight) {
  // A left character of 0 marks a plain advance. Pairs share this map, but `Kerning` only stores a
  // left character above the space, so the keys cannot meet.
  const auto [entry, isNew] = measures.try_emplace({0, character, weight});
  // Invisible characters keep the 0 with which the entry was made.
  if (isNew && !IsInvisible(character)) {
    Face& face = FaceFor(character, weight);
    int advance = 0;
    TTF_GlyphMetrics32(face.Measuring(), character, nullptr, nullptr, nullptr, nullptr, &advance);
    // An advance of 300 at size 500 in a face scaled by 0.92 gives 300 * 0.92 / 500 = 0.552 of the
    // font size.
    entry->second = static_cast<float>(advance) * face.scale / static_cast<float>(face.size);
  }
  return entry->second;
}

float Fonts::RunAdvance(std::u32string_view run, FontWeight weight) {
  const auto [entry, isNew] = runMeasures.try_emplace({std::u32string(run), weight});
  if (isNew && !run.empty()) {
    // `FaceFor` may change this copy; the script below is still taken from the run itself. One
    // face serves the whole run, chosen by its first character alone.
    char32_t first = run.front();
    Face& face = FaceFor(first, weight);
    TTF_Font* font = face.Measuring();
    ShapeAs(font, run.front());
    int width = 0;
    TTF_SizeUTF8(font, EncodeUtf8(run).c_str(), &width, nullptr);
    entry->second = static_cast<float>(width) * face.scale / static_cast<float>(face.size);
  }
  return entry->second;
}

// The face keeps its kerning in tables that only the shaper reads, so a pair is measured as a text.
float Fonts::Kerning(char32_t left, char32_t right, FontWeight weight) {
  const auto isPlain = [](char32_t character) { return character > U' ' && character <= U'~'; };
  // What passes is printable ASCII, so the cast to `char` below yields valid UTF-8.
  if (!isPlain(left) || !isPlain(right) || left == U'f') return 0;
  const auto [entry, isNew] = measures.try_emplace({left, right, weight});
  if (isNew) {
    TTF_Font* font = FaceFor(left, weight).Measuring();
    // The pair stands between two spaces, so that spaces and not the letters' own edges end the
    // measured text. The empty list measures the two spaces alone.
    const auto width = [font](std::initializer_list<char32_t> characters) {
      std::string text = " ";
      for (const char32_t character : characters) text += static_cast<char>(character);
      int measured = 0;
      TTF_SizeUTF8(font, (text + ' ').c_str(), &measured, nullptr);
      return static_cast<float>(measured) / MeasuringSize;
    };
    // If the text measures 900, the two spaces 250 and the letters 340 and 330, the pair is kerned
    // by -20 at size 500, or -0.04. `Advance` may add to the same map meanwhile, which leaves
    // `entry` valid.
    entry->second = width({left, right}) - width({}) - Advance(left, weight) - Advance(right, weight);
  }
  return entry->second;
}

const Fonts::Glyph& Fonts::Rasterise(char32_t character, FontWeight weight, int size, int outline) {
  const auto [entry, isNew] = glyphs.try_emplace({character, weight, size, outline});
  // The call for the plain glyph below inserts into the same map, but map entries do not move, so
  // this reference holds.
  Glyph& glyph = entry->second;
  if (!isNew) return glyph;

  if (IsInvisible(character)) return glyph;
  // The plain glyph has no outline and so asks for no further one. It has to come before
  // `Drawing`, because making it sets the same font's outline to 0.
  const Glyph* plain = outline > 0 ? &Rasterise(character, weight, size, 0) : nullptr;
  Face& face = FaceFor(character, weight);
  if (face.isColour) {
    // Drawn at the face's one size and scaled; an emoji has no outline.
    if (plain) return glyph;
    // The measuring font is never resized, so it still has the size at which the pictures exist.
    TTF_Font* font = face.Measuring();
    // For a size of 64 this is 64 * 0.85 / 109, about 0.5, so a picture 120 pixels wide becomes
    // 60. The lower limit of 1 below keeps tiny sizes from rounding to nothing.
    const float scale = static_cast<float>(size) * face.scale / static_cast<float>(face.size);
    const Bitmap picture = Bitmap::Take(TTF_RenderGlyph32_Blended(font, character, White));
    glyph.coverage = picture.Resampled(glm::max(PixelSize(glm::round(Vec2(picture.size) * scale)), 1));
    glyph.offset = {0, -static_cast<int>(std::lround(static_cast<float>(TTF_FontAscent(font)) * scale))};
    glyph.isColour = true;
    return glyph;
  }
  TTF_Font* font = face.Drawing(size, outline);
  glyph.coverage = Bitmap::Take(TTF_RenderGlyph32_Blended(font, character, White)).Trimmed();
  if (plain) {
    // The band grows equally on all sides, so its corner moves out by half the growth: a plain
    // glyph of 20 by 30 at (2, -30) with a band of 24 by 34 puts the band at (0, -32).
    glyph.offset = plain->offset - (glyph.coverage.size - plain->coverage.size) / 2;
  } else {
    // These are the glyph's left edge and its top above the baseline. The library counts y
    // upwards, hence the change of sign.
    TTF_GlyphMetrics32(font, character, &glyph.offset.x, nullptr, nullptr, &glyph.offset.y, nullptr);
    glyph.offset.y = -glyph.offset.y;
  }
  return glyph;
}

const Fonts::Glyph& Fonts::RasteriseRun(std::u32string_view run, FontWeight weight, int size, int outline) {
  const auto [entry, isNew] = runs.try_emplace({std::u32string(run), weight, size, outline});
  Glyph& glyph = entry->second;
  if (!isNew || run.empty()) return glyph;

  const Glyph* plain = outline > 0 ? &RasteriseRun(run, weight, size, 0) : nullptr;
  char32_t first = run.front();
  TTF_Font* font = FaceFor(first, weight).Drawing(size, outline);
  ShapeAs(font, run.front());
  // The bitmap is not trimmed, so its top lies one ascent above the baseline and its left edge at
  // the pen; the offset below relies on that.
  glyph.coverage = Bitmap::Take(TTF_RenderUTF8_Blended(font, EncodeUtf8(run).c_str(), White));
  glyph.offset =
      plain ? plain->offset - (glyph.coverage.size - plain->coverage.size) / 2 : PixelSize{0, -TTF_FontAscent(font)};
  return glyph;
}

// Not cached: each call renders anew, and the caller scales the result.
Bitmap Fonts::RasteriseSymbol(char32_t character) {
  return Bitmap::Take(TTF_RenderGlyph32_Blended(symbols->Measuring(), character, White));
}

bool Fonts::HasSymbol(char32_t character) { return symbols->Has(character); }

}  // namespace drophop
