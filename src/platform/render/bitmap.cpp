/*
 * Holds pictures as blue, green, red and alpha bytes and converts, trims, scales and greys them.
 * Take brings an SDL surface into this layout, and AsSurface lends the pixels back to SDL without
 * copying. Resampled filters the rows first and then the columns, using weights that TapsFor
 * prepares once for each axis, while Enlarged leaves the stretching to SDL.
 */
#include "platform/render/bitmap.h"

#include <algorithm>
#include <cmath>
#include <glm/vec4.hpp>

namespace drophop {
namespace {

// Adding a half before truncating rounds to the nearest value: 127.6 becomes 128. Results beyond
// the range are clamped.
uint8_t Byte(float value) { return static_cast<uint8_t>(std::clamp(value + 0.5f, 0.f, 255.f)); }

// The source pixels that make up one pixel of a resampled row or column, under a tent filter.
struct Taps {
  int first;
  std::vector<float> weights;
};

std::vector<Taps> TapsFor(int from, int to) {
  const float step = static_cast<float>(from) / static_cast<float>(to);
  // Never below one source pixel, so that enlarging still finds a neighbour to weigh.
  const float reach = std::max(step * 0.75f, 1.f);
  std::vector<Taps> all;
  for (int i = 0; i < to; ++i) {
    // Pixel centres are lined up. Going from 4 to 2, the step is 2 and the reach 1.5; the first
    // centre is 0.5, and pixels 0 and 1 weigh 2/3 each.
    const float centre = (static_cast<float>(i) + 0.5f) * step - 0.5f;
    Taps taps{std::max(0, static_cast<int>(std::ceil(centre - reach))), {}};
    float sum = 0;
    for (int source = taps.first; source < from && static_cast<float>(source) < centre + reach; ++source) {
      sum += taps.weights.emplace_back(1 - std::abs(static_cast<float>(source) - centre) / reach);
    }
    // Makes the weights add up to 1, so brightness holds even at the border where taps are cut
    // off. The two weights of 2/3 become 0.5 each.
    for (float& weight : taps.weights) weight /= sum;
    all.push_back(std::move(taps));
  }
  return all;
}

}  // namespace

Pixel Pixel::From(Color color) {
  return {Byte(color.b * 255), Byte(color.g * 255), Byte(color.r * 255), Byte(color.a * 255)};
}

Bitmap Bitmap::Take(SDL_Surface* surface) {
  // Takes ownership, so the surface is freed on every way out.
  const SdlPointer<SDL_Surface> owned(surface);
  if (!surface) return {};
  // Only a picture with a palette needs a copy in between.
  if (surface->format->palette) return Take(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_BGRA32, 0));
  Bitmap bitmap({surface->w, surface->h});
  SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                    SDL_PIXELFORMAT_BGRA32, bitmap.pixels.data(), surface->w * 4);
  return bitmap;
}

bool Bitmap::IsOpaque() const {
  return std::ranges::all_of(pixels, [](Pixel pixel) { return pixel.a == 255; });
}

Bitmap Bitmap::Trimmed() const {
  // Starting from opposite extremes lets the first visible pixel set both corners; if none is
  // found, `last` stays negative.
  PixelSize first = size;
  PixelSize last{-1, -1};
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      if (At(x, y).a == 0) continue;
      first = glm::min(first, {x, y});
      last = glm::max(last, {x, y});
    }
  }
  if (last.x < 0) return {};
  // Both corners are inclusive: columns 2 to 5 make a width of 4.
  Bitmap trimmed(last - first + 1);
  for (int y = 0; y < trimmed.size.y; ++y) std::copy_n(&At(first.x, first.y + y), trimmed.size.x, &trimmed.At(0, y));
  return trimmed;
}

Bitmap Bitmap::Resampled(PixelSize newSize) const {
  if (IsEmpty()) return Bitmap(newSize);
  const std::vector<Taps> columns = TapsFor(size.x, newSize.x);
  const std::vector<Taps> rows = TapsFor(size.y, newSize.y);
  Bitmap result(newSize);
  std::vector<glm::vec4> line;
  for (int y = 0; y < newSize.y; ++y) {
    // Colours are weighed by their alpha, so that transparent pixels do not darken an edge.
    line.assign(static_cast<size_t>(size.x), glm::vec4(0));
    int sourceY = rows[static_cast<size_t>(y)].first;
    for (const float weight : rows[static_cast<size_t>(y)].weights) {
      const Pixel* pixel = &At(0, sourceY++);
      for (glm::vec4& sum : line) {
        // The fourth component gathers weight times alpha, which is both the filtered alpha and
        // the divisor for the colours.
        sum += glm::vec4(pixel->b, pixel->g, pixel->r, 1) * (weight * pixel->a);
        ++pixel;
      }
    }
    for (int x = 0; x < newSize.x; ++x) {
      const Taps& taps = columns[static_cast<size_t>(x)];
      glm::vec4 sum(0);
      for (size_t i = 0; i < taps.weights.size(); ++i)
        sum += line[static_cast<size_t>(taps.first) + i] * taps.weights[i];
      // Dividing undoes the weighing: a red of 200 averaged equally with a transparent pixel stays
      // 200, at alpha 128. Where nothing is visible the division is skipped.
      if (sum.w > 0) result.At(x, y) = {Byte(sum.x / sum.w), Byte(sum.y / sum.w), Byte(sum.z / sum.w), Byte(sum.w)};
    }
  }
  return result;
}

Bitmap Bitmap::Enlarged(PixelSize newSize) {
  Bitmap large(newSize);
  SDL_SoftStretchLinear(AsSurface().get(), nullptr, large.AsSurface().get(), nullptr);
  return large;
}

// The surface borrows the pixels, so it must not outlive this bitmap, and drawing into it changes
// the bitmap.
SdlPointer<SDL_Surface> Bitmap::AsSurface() {
  return SdlPointer<SDL_Surface>(
      SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), size.x, size.y, 32, size.x * 4, SDL_PIXELFORMAT_BGRA32));
}

void Bitmap::TurnGrey() {
  // The factors add up to 1, so greys keep their level; red 200 with green and blue 100 gives 130.
  // Alpha is untouched.
  for (Pixel& pixel : pixels) pixel.r = pixel.g = pixel.b = Byte(0.3f * pixel.r + 0.59f * pixel.g + 0.11f * pixel.b);
}

}  // namespace drophop
