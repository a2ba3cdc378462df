/*
 * Lays rows of pixels on opaque ones with integer arithmetic, replacing, covering or adding.
 * Untinted replacing is a plain copy; otherwise `BlendPixels` takes four pixels at a time where
 * SSE2 is there and leaves the last few to a scalar loop, which does them all where it is not.
 * Both paths must round and clamp alike, since a pixel's place in the row decides which of them it
 * meets. `FillPixels` sends runs of one colour through the same code.
 */
#include "platform/render/blend_pixels.h"

#include <algorithm>
#include <array>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace drophop {
namespace {

constexpr uint32_t Opaque = 0xFF000000;
constexpr uint32_t White = 0xFFFFFFFF;

// x / 255, rounded, for x up to 255 * 255.
constexpr uint32_t Div255(uint32_t x) {
  // Adding 128 rounds to the nearest, and the shifts stand in for a division: 38300 becomes 38428,
  // and (38428 + 150) >> 8 is 150, as 38300 / 255 is about 150.2.
  x += 128;
  return (x + (x >> 8)) >> 8;
}

uint32_t Channel(uint32_t pixel, int channel) { return pixel >> (8 * channel) & 255; }

uint32_t BlendPixel(uint32_t under, uint32_t pixel, uint32_t tint, Blend blend) {
  std::array<uint32_t, 4> source{};
  for (int channel = 0; channel < 4; ++channel) {
    source[channel] = Div255(Channel(pixel, channel) * Channel(tint, channel));
  }
  const uint32_t alpha = source[3];
  uint32_t blended = Opaque;
  for (int channel = 0; channel < 3; ++channel) {
    const uint32_t below = Channel(under, channel);
    uint32_t value = source[channel];
    // The two weights add up to 255, so the sum stays within the 255 * 255 that `Div255` allows.
    if (blend == Blend::Over) value = Div255(value * alpha + below * (255 - alpha));
    if (blend == Blend::Add) value = std::min<uint32_t>(255, below + Div255(value * alpha));
    blended |= value << (8 * channel);
  }
  return blended;
}

#if defined(__SSE2__)
// x / 255, rounded, in each 16-bit lane, for x up to 255 * 255.
inline __m128i Div255(__m128i x) {
  // The largest sum on the way, 65153 + 254 = 65407, still fits an unsigned 16-bit lane.
  x = _mm_add_epi16(x, _mm_set1_epi16(128));
  return _mm_srli_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), 8);
}

// Two pixels, a channel a lane, with the alpha of each in all four of its lanes.
inline __m128i Alphas(__m128i pixels) { return _mm_shufflehi_epi16(_mm_shufflelo_epi16(pixels, 0xFF), 0xFF); }

// Two pixels, a channel a lane, laid on two more.
inline __m128i BlendPair(__m128i under, __m128i pixels, __m128i tint, bool isTinted, Blend blend) {
  if (isTinted) pixels = Div255(_mm_mullo_epi16(pixels, tint));
  if (blend == Blend::Replace) return pixels;
  const __m128i alpha = Alphas(pixels);
  // A lane may reach 510 here; the saturating pack in `BlendPixels` brings it down to 255, as
  // `std::min` does in `BlendPixel`.
  if (blend == Blend::Add) return _mm_add_epi16(under, Div255(_mm_mullo_epi16(pixels, alpha)));
  const __m128i rest = _mm_sub_epi16(_mm_set1_epi16(255), alpha);
  return Div255(_mm_add_epi16(_mm_mullo_epi16(pixels, alpha), _mm_mullo_epi16(under, rest)));
}
#endif

}  // namespace

void BlendPixels(uint32_t* to, const uint32_t* from, int count, uint32_t tint, Blend blend) {
  const bool isTinted = tint != White;
  if (blend == Blend::Replace && !isTinted) {
    for (int i = 0; i < count; ++i) to[i] = from[i] | Opaque;
    return;
  }
  int i = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  const __m128i tints = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(tint)), zero);
  const __m128i opaque = _mm_set1_epi32(static_cast<int>(Opaque));
  for (; i + 4 <= count; i += 4) {
    const __m128i pixels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i));
    // Where all four are clear, nothing is laid.
    if (blend != Blend::Replace && _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_srli_epi32(pixels, 24), zero)) == 0xFFFF)
      continue;
    const __m128i under = _mm_loadu_si128(reinterpret_cast<const __m128i*>(to + i));
    const __m128i low =
        BlendPair(_mm_unpacklo_epi8(under, zero), _mm_unpacklo_epi8(pixels, zero), tints, isTinted, blend);
    const __m128i high =
        BlendPair(_mm_unpackhi_epi8(under, zero), _mm_unpackhi_epi8(pixels, zero), tints, isTinted, blend);
    // The blended alpha lanes hold nothing of use, so the top byte is set outright to keep `to`
    // opaque.
    _mm_storeu_si128(reinterpret_cast<__m128i*>(to + i), _mm_or_si128(_mm_packus_epi16(low, high), opaque));
  }
#endif
  for (; i < count; ++i) {
    // Alpha 0 stays 0 under any tint, and blending it would leave the pixel as it was.
    if (blend != Blend::Replace && from[i] < 0x01000000) continue;
    to[i] = BlendPixel(to[i], from[i], tint, blend);
  }
}

void FillPixels(uint32_t* to, int count, uint32_t color, Blend blend) {
  if (blend == Blend::Replace) {
    std::fill(to, to + count, color | Opaque);
    return;
  }
  if (color < 0x01000000) return;
  // A fill of 150 pixels goes as 64, 64 and 22, so one small array serves any count.
  constexpr int Run = 64;
  std::array<uint32_t, Run> colors;
  colors.fill(color);
  for (int done = 0; done < count; done += Run)
    BlendPixels(to + done, colors.data(), std::min(Run, count - done), White, blend);
}

}  // namespace drophop
