/*
 * Makes the bitmaps for sprites and texts. A sprite comes from its SVG if it has one, else from
 * its symbol, else from its encoded file. Soft SVGs are drawn small and enlarged, and those with a
 * uniform middle are drawn only at their sides; `RasterWork` estimates the cost by the same
 * choices, so the two must change together. A text is stamped glyph by glyph from the `Fonts`
 * cache into one bitmap, at double size when the type is small.
 */
#include "platform/render/raster.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/core/error.h"
#include "platform/render/fonts.h"

namespace drophop {
namespace {

constexpr int LargestPictureSide = 4096;
constexpr int SmallestSoftSide = 200;
constexpr int LargestTextSide = 8192;
// Smaller type is set at twice the size and averaged down, which spaces its letters evenly.
constexpr float SupersampleBelow = 48;

// The stream reads the bytes in place, so they have to outlive it.
SDL_RWops* Stream(std::string_view bytes) { return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())); }

// `width` columns of the picture at that size, from column `left` on. The library only scales evenly, so the stretch
// is a transform around the document's content.
Bitmap RasteriseColumns(const Sprite::Source& source, PixelSize size, int left, int width) {
  const std::string_view svg = source.svg;
  // Keeps only what stands between the opening tag and the last closing one; the picture's own
  // size and attributes give way to the new outer tag.
  const size_t contentStart = svg.find('>', svg.find("<svg")) + 1;
  // A document of 100 by 50 drawn at 200 by 150 is scaled by 2 and 3. The shift by `left` in the
  // matrix applies after scaling and so counts output pixels.
  const Vec2 scale = Vec2(size) / source.size;
  const std::string placed =
      fmt::format(R"svg(<svg width="{}" height="{}"><g transform="matrix({:.6f} 0 0 {:.6f} {} 0)">{}</g></svg>)svg",
                  width, size.y, scale.x, scale.y, -left, svg.substr(contentStart, svg.rfind("</svg>") - contentStart));
  SDL_RWops* stream = Stream(placed);
  Bitmap bitmap = Bitmap::Take(IMG_LoadSVG_RW(stream));
  SDL_RWclose(stream);
  if (bitmap.IsEmpty()) throw FatalError(fmt::format("cannot draw the picture {}: {}", source.name, IMG_GetError()));
  return bitmap;
}

bool IsRasterisedSmaller(const Sprite::Source& source, PixelSize size) {
  return source.softness > 1 && std::min(size.x, size.y) > SmallestSoftSide;
}

PixelSize SoftSize(const Sprite::Source& source, PixelSize size) { return glm::ceil(Vec2(size) / source.softness); }

// The width of each side that is rasterised, or 0 when the whole picture is.
int SideWidth(const Sprite::Source& source, PixelSize size) {
  // For sides of 20 in a document 100 wide, drawn 500 wide, each side is 20 * 5 + 2 = 102 columns.
  // The spare columns cover the rounding down and give the middle a column to repeat. When both
  // sides would meet, there is nothing to save and the whole is drawn.
  const int side = static_cast<int>(source.sides * static_cast<float>(size.x) / source.size.x) + 2;
  return source.sides == 0 || 2 * side >= size.x ? 0 : side;
}

Bitmap RasteriseSvg(const Sprite::Source& source, PixelSize size) {
  if (IsRasterisedSmaller(source, size)) {
    const PixelSize small = SoftSize(source, size);
    return RasteriseColumns(source, small, 0, small.x).Enlarged(size);
  }
  const int side = SideWidth(source, size);
  if (side == 0) return RasteriseColumns(source, size, 0, size.x);

  const Bitmap left = RasteriseColumns(source, size, 0, side);
  const Bitmap right = RasteriseColumns(source, size, size.x - side, side);
  Bitmap whole(size);
  for (int y = 0; y < size.y; ++y) {
    Pixel* row = std::copy_n(&left.At(0, y), side, &whole.At(0, y));
    // The middle repeats the left part's last column in each row, so a document with `sides` must
    // not change across its middle.
    row = std::fill_n(row, size.x - 2 * side, left.At(side - 1, y));
    std::copy_n(&right.At(0, y), side, row);
  }
  return whole;
}

// Lays the colour over the bitmap, as far as the glyph covers it.
void Stamp(Bitmap& bitmap, const Fonts::Glyph& glyph, PixelSize pen, Pixel color) {
  const PixelSize corner = pen + glyph.offset;
  // Clips the glyph to the bitmap: with a corner at x = -3, its first three columns are skipped.
  const PixelSize first = glm::max(-corner, 0);
  const PixelSize end = glm::min(glyph.coverage.size, bitmap.size - corner);
  for (int y = first.y; y < end.y; ++y) {
    for (int x = first.x; x < end.x; ++x) {
      const Pixel& source = glyph.coverage.At(x, y);
      const int cover = source.a * color.a / 255;
      // Skipping here also keeps the divisor in `mix` above 0.
      if (cover == 0) continue;
      const Pixel& top = glyph.isColour ? source : color;
      Pixel& pixel = bitmap.At(corner.x + x, corner.y + y);
      // What the new layer leaves of the old one: a cover of 128 over an opaque pixel leaves 127,
      // and the sum is again 255. Colours are not premultiplied, so each is weighted by its share
      // and divided by the sum.
      const int under = pixel.a * (255 - cover) / 255;
      const auto mix = [&](int above, int bottom) {
        return static_cast<uint8_t>((above * cover + bottom * under) / (cover + under));
      };
      pixel = {mix(top.b, pixel.b), mix(top.g, pixel.g), mix(top.r, pixel.r), static_cast<uint8_t>(cover + under)};
    }
  }
}

// Averages each square of four pixels.
Bitmap Halved(const Bitmap& large, Pixel clear) {
  Bitmap half(large.size / 2, clear);
  for (int y = 0; y < half.size.y; ++y) {
    const Pixel* upper = &large.At(0, 2 * y);
    const Pixel* lower = upper + large.size.x;
    for (int x = 0; x < half.size.x; ++x, upper += 2, lower += 2) {
      // Colours are weighted by alpha, so transparent pixels do not tint the mean: one opaque
      // pixel among three transparent ones gives its own colour with an alpha of 63. Four
      // transparent ones leave the pixel at `clear`.
      const int alpha = upper[0].a + upper[1].a + lower[0].a + lower[1].a;
      if (alpha == 0) continue;
      const auto mean = [&](uint8_t Pixel::*channel) {
        return static_cast<uint8_t>((upper[0].*channel * upper[0].a + upper[1].*channel * upper[1].a +
                                     lower[0].*channel * lower[0].a + lower[1].*channel * lower[1].a) /
                                    alpha);
      };
      half.At(x, y) = {mean(&Pixel::b), mean(&Pixel::g), mean(&Pixel::r), static_cast<uint8_t>(alpha / 4)};
    }
  }
  return half;
}

}  // namespace

int64_t RasterWork(const Sprite::Source& source, PixelSize size) {
  // Copying a pixel costs a small share of drawing it.
  constexpr int64_t CopiesPerDrawn = 8;
  const int64_t all = int64_t{size.x} * size.y;
  if (source.svg.empty()) return all;
  if (IsRasterisedSmaller(source, size)) {
    const PixelSize small = SoftSize(source, size);
    return int64_t{small.x} * small.y + all / CopiesPerDrawn;
  }
  const int side = SideWidth(source, size);
  return side == 0 ? all : int64_t{2 * side} * size.y + all / CopiesPerDrawn;
}

Bitmap RasteriseSprite(const Sprite::Source& source, PixelSize size) {
  if (!source.svg.empty()) return RasteriseSvg(source, size);
  return (source.symbol ? Fonts::Get().RasteriseSymbol(source.symbol) : DecodePicture(source.file)).Resampled(size);
}

Bitmap DecodePicture(std::string_view bytes) {
  if (bytes.empty()) return {};
  SDL_RWops* stream = Stream(bytes);
  // The 0 leaves the stream open after loading, so that it is closed exactly once below, whether
  // or not anything was loaded.
  SDL_Surface* surface = IMG_isPNG(stream) || IMG_isJPG(stream) ? IMG_Load_RW(stream, 0) : nullptr;
  SDL_RWclose(stream);
  // A picture that is too large is freed and then treated like one that could not be read.
  if (surface && std::max(surface->w, surface->h) > LargestPictureSide)
    SDL_FreeSurface(std::exchange(surface, nullptr));
  return Bitmap::Take(surface);
}

TextRaster RasteriseText(const TextLayout& layout, const TextStyle& style, Color color, float density) {
  // A layout size of 20 at a density of 1.5 makes 30 pixels, so the type is set at 60 and halved
  // at the end.
  const int oversampling = layout.size * density < SupersampleBelow ? 2 : 1;
  const float fine = density * static_cast<float>(oversampling);
  // The style gives the outline for its own size; a layout set at half that size gets half the
  // outline.
  const float outline = style.outline * layout.size / style.size;
  const int fontSize = std::max(1, static_cast<int>(std::lround(layout.size * fine)));
  const int outlineWidth = static_cast<int>(std::lround(outline * fine));
  // Outlined type also stands on a shadow.
  const int shadowDrop = outlineWidth * 2 / 3;

  // Room for what reaches beyond the layout's extent, rounded up to whole output pixels. With size
  // 20, outline 2 and density 1.5, 9.6 pixels become 10.
  const float margin = std::ceil((layout.size * 0.15f + outline * 1.7f) * density) / density;
  // A text beyond the limit is cut off and not shrunk, since `Stamp` clips at the bitmap's edge.
  const Vec2 pixels = glm::min(glm::ceil((layout.extent + 2 * margin) * density), float{LargestTextSide});
  const Pixel outlineColor = Pixel::From(style.outlineColor);
  // Transparent pixels take the colour of the letters' edge, or filtering would darken it.
  Pixel clear = outlineWidth > 0 ? outlineColor : Pixel::From(color);
  clear.a = 0;
  Bitmap bitmap(PixelSize(pixels) * oversampling, clear);

  Fonts& fonts = Fonts::Get();
  const auto penOf = [&](const TextLayout::Glyph& glyph) { return PixelSize(glm::round((glyph.pen + margin) * fine)); };
  const auto rasterise = [&](const TextLayout::Glyph& glyph, int outline) -> const Fonts::Glyph& {
    return glyph.run.empty() ? fonts.Rasterise(glyph.character, style.weight, fontSize, outline)
                             : fonts.RasteriseRun(glyph.run, style.weight, fontSize, outline);
  };
  // Rasterising plain and outlined glyphs in separate runs spares the font a change of settings for each.
  for (const auto& glyph : layout.glyphs) rasterise(glyph, 0);
  // All bands are laid down before the first letter, so no outline or shadow covers a neighbouring
  // letter.
  if (outlineWidth > 0) {
    for (const auto& glyph : layout.glyphs) {
      const Fonts::Glyph& band = rasterise(glyph, outlineWidth);
      Stamp(bitmap, band, penOf(glyph) + PixelSize{0, shadowDrop}, outlineColor);
      Stamp(bitmap, band, penOf(glyph), outlineColor);
    }
  }
  for (const auto& glyph : layout.glyphs) {
    Stamp(bitmap, rasterise(glyph, 0), penOf(glyph), Pixel::From(glyph.color.value_or(color)));
  }
  if (oversampling > 1) bitmap = Halved(bitmap, clear);
  // The rectangle is in layout units and starts one margin before the layout's origin, which puts
  // the pens back where the layout had them.
  return {std::move(bitmap), {Vec2(-margin), pixels / density - margin}};
}

}  // namespace drophop
