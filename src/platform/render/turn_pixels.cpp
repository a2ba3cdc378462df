#include "platform/render/turn_pixels.h"

#include <algorithm>
#include <array>
#include <cmath>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace drophop {
namespace {

// The four pixels from `upper` and `lower` rightwards, `hasRight` when there is a second, mixed by 256ths across and
// down.
inline uint32_t Mix(const uint32_t* upper, const uint32_t* lower, bool hasRight, uint32_t across, uint32_t down) {
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  const auto pair = [&](const uint32_t* pixels) {
    const __m128i both = hasRight ? _mm_loadl_epi64(reinterpret_cast<const __m128i*>(pixels))
                                  : _mm_set1_epi32(static_cast<int>(*pixels));
    return _mm_unpacklo_epi8(both, zero);
  };
  // Each channel of the two pixels of a row in a 16-bit lane: the left one's four, then the right one's.
  const __m128i high = _mm_set1_epi16(static_cast<int16_t>(256 - down)),
                low = _mm_set1_epi16(static_cast<int16_t>(down));
  const __m128i column =
      _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(pair(upper), high), _mm_mullo_epi16(pair(lower), low)), 8);
  const __m128i sides = _mm_set_epi16(static_cast<int16_t>(across), static_cast<int16_t>(across),
                                      static_cast<int16_t>(across), static_cast<int16_t>(across),
                                      static_cast<int16_t>(256 - across), static_cast<int16_t>(256 - across),
                                      static_cast<int16_t>(256 - across), static_cast<int16_t>(256 - across));
  const __m128i weighed = _mm_mullo_epi16(column, sides);
  const __m128i mixed = _mm_srli_epi16(_mm_add_epi16(weighed, _mm_srli_si128(weighed, 8)), 8);
  return static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(mixed, zero)));
#else
  // Two channels at once, in the gaps of a word: 0x00RR00BB and 0x00AA00GG.
  constexpr uint32_t Gaps = 0x00FF00FF;
  const auto blend = [](uint32_t from, uint32_t to, uint32_t weight) {
    return ((from & Gaps) * (256 - weight) + (to & Gaps) * weight) >> 8 & Gaps;
  };
  const auto lerp = [&](uint32_t from, uint32_t to, uint32_t weight) {
    return blend(from, to, weight) | blend(from >> 8, to >> 8, weight) << 8;
  };
  const int right = hasRight ? 1 : 0;
  return lerp(lerp(upper[0], lower[0], down), lerp(upper[right], lower[right], down), across);
#endif
}

}  // namespace

void TurnPixels(const uint32_t* picture, int pitch, const PixelArea& part, const Affine& toSource, uint32_t tint,
                const PixelArea& area, uint32_t* out, int outPitch) {
  // Each channel's value times the tint's share of 255, rounded, already in its place in the word.
  const bool isTinted = tint != 0xFFFFFFFF;
  std::array<std::array<uint32_t, 256>, 4> tinted;
  for (uint32_t channel = 0; isTinted && channel < 4; ++channel) {
    const uint32_t share = tint >> (8 * channel) & 255;
    for (uint32_t value = 0; value < 256; ++value)
      tinted[channel][value] = (value * share + 127) / 255 << (8 * channel);
  }

  // Positions in the part in 65536ths of a pixel, from the centre of its first. Each pixel's is reckoned from the
  // window's corner, so a picture drawn in parts samples every pixel as it would drawn whole.
  constexpr float One = 65536;
  const auto fixed = [](float value) { return static_cast<int64_t>(std::llround(value * One)); };
  const auto width = static_cast<uint32_t>(part.w) << 16, height = static_cast<uint32_t>(part.h) << 16;
  const Vec2 corner = toSource * Vec2(0.5f, 0.5f) - 0.5f;
  const int64_t cornerX = fixed(corner.x), cornerY = fixed(corner.y);
  const int64_t acrossX = fixed(toSource.xAxis.x), acrossY = fixed(toSource.xAxis.y);
  const int64_t downX = fixed(toSource.yAxis.x), downY = fixed(toSource.yAxis.y);
  for (int row = 0; row < area.h; ++row) {
    uint32_t* line = out + static_cast<ptrdiff_t>(row) * outPitch;
    const int64_t windowRow = area.y + row;
    int64_t x = cornerX + area.x * acrossX + windowRow * downX;
    int64_t y = cornerY + area.x * acrossY + windowRow * downY;
    for (int column = 0; column < area.w; ++column, x += acrossX, y += acrossY) {
      // A pixel whose centre lies outside the part stays clear.
      if (static_cast<uint64_t>(x + 32768) >= width || static_cast<uint64_t>(y + 32768) >= height) {
        line[column] = 0;
        continue;
      }
      // Between the centres of the four nearest pixels, clamped at the part's edges.
      const auto clampedX = static_cast<int32_t>(std::max<int64_t>(x, 0)),
                 clampedY = static_cast<int32_t>(std::max<int64_t>(y, 0));
      const int left = clampedX >> 16, top = clampedY >> 16;
      const bool hasRight = left + 1 < part.w;
      const ptrdiff_t below = top + 1 < part.h ? pitch : 0;
      const uint32_t* upper = picture + static_cast<ptrdiff_t>(part.y + top) * pitch + part.x + left;
      const auto across = static_cast<uint32_t>(clampedX >> 8 & 255), down = static_cast<uint32_t>(clampedY >> 8 & 255);
      const uint32_t mixed = Mix(upper, upper + below, hasRight, across, down);
      line[column] = isTinted ? tinted[0][mixed & 255] | tinted[1][mixed >> 8 & 255] | tinted[2][mixed >> 16 & 255] |
                                    tinted[3][mixed >> 24]
                              : mixed;
    }
  }
}

}  // namespace drophop
