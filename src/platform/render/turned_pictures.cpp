#include "platform/render/turned_pictures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <thread>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/core/error.h"

namespace drophop {
namespace {

// Below this many pixels, a picture is turned on the calling thread alone.
constexpr int SharedFrom = 300'000;
constexpr int MostThreads = 4;

uint32_t Packed(Pixel pixel) {
  return static_cast<uint32_t>(pixel.a) << 24 | static_cast<uint32_t>(pixel.r) << 16 |
         static_cast<uint32_t>(pixel.g) << 8 | pixel.b;
}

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
  std::array<std::array<uint32_t, 256>, 4> tinted{};
  for (uint32_t channel = 0; channel < 4; ++channel) {
    const uint32_t share = tint >> (8 * channel) & 255;
    for (uint32_t value = 0; value < 256; ++value)
      tinted[channel][value] = (value * share + 127) / 255 << (8 * channel);
  }
  const bool isTinted = tint != 0xFFFFFFFF;

  // Positions in the part in 65536ths of a pixel, from the centre of its first.
  constexpr float One = 65536;
  const auto fixed = [](float value) { return static_cast<int32_t>(std::lround(value * One)); };
  const auto width = static_cast<uint32_t>(part.w) << 16, height = static_cast<uint32_t>(part.h) << 16;
  const int32_t stepX = fixed(toSource.xAxis.x), stepY = fixed(toSource.xAxis.y);
  for (int row = 0; row < area.h; ++row) {
    uint32_t* line = out + static_cast<ptrdiff_t>(row) * outPitch;
    const Vec2 first =
        toSource * Vec2(static_cast<float>(area.x) + 0.5f, static_cast<float>(area.y + row) + 0.5f) - 0.5f;
    int32_t x = fixed(first.x), y = fixed(first.y);
    for (int column = 0; column < area.w; ++column, x += stepX, y += stepY) {
      // A pixel whose centre lies outside the part stays clear.
      if (static_cast<uint32_t>(x + 32768) >= width || static_cast<uint32_t>(y + 32768) >= height) {
        line[column] = 0;
        continue;
      }
      // Between the centres of the four nearest pixels, clamped at the part's edges.
      const int32_t clampedX = std::max(x, 0), clampedY = std::max(y, 0);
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

std::optional<TurnedPictures::Turned> TurnedPictures::Turn(SDL_Texture& texture, uint64_t picture,
                                                           const SDL_Rect& source, const Affine& toWindow, Pixel tint,
                                                           const SDL_Rect& seen) {
  const Rect bounds = toWindow.Bounds({{0, 0}, Vec2(source.w, source.h)});
  const SDL_Rect around{static_cast<int>(std::floor(bounds.min.x)), static_cast<int>(std::floor(bounds.min.y)),
                        static_cast<int>(std::ceil(bounds.max.x) - std::floor(bounds.min.x)),
                        static_cast<int>(std::ceil(bounds.max.y) - std::floor(bounds.min.y))};
  SDL_Rect area;
  if (!SDL_IntersectRect(&around, &seen, &area)) return std::nullopt;

  // A picture that stays as it was is not turned again, even where others before it come and go.
  const auto holds = [&](const Slot& slot) {
    return slot.texture && slot.from == &texture && slot.fromPicture == picture &&
           SDL_RectEquals(&slot.fromSource, &source) && slot.map == toWindow && slot.tint == tint &&
           SDL_RectEquals(&slot.turned.target, &area);
  };
  if (const auto same = std::find_if(slots.begin() + static_cast<ptrdiff_t>(used), slots.end(), holds);
      same != slots.end()) {
    std::swap(*same, slots[used]);
    return slots[used++].turned;
  }
  if (used == slots.size()) slots.emplace_back();
  Slot& slot = slots[used++];
  // A texture is made again when it is too small, or much too large, for what it is to hold.
  const PixelSize needed(area.w, area.h);
  if (glm::any(glm::lessThan(slot.size, needed)) || slot.size.x * slot.size.y > 2 * needed.x * needed.y) {
    slot.size = needed;
    slot.texture.reset(
        SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_BGRA32, SDL_TEXTUREACCESS_STREAMING, slot.size.x, slot.size.y));
    if (!slot.texture) throw FatalError(fmt::format("cannot make a texture: {}", SDL_GetError()));
    SDL_SetTextureBlendMode(slot.texture.get(), SDL_BLENDMODE_BLEND);
  }

  // The software renderer's streaming texture is a surface, and locking it hands out those very pixels to read.
  void* from = nullptr;
  int fromPitch = 0;
  void* to = nullptr;
  int toPitch = 0;
  const SDL_Rect written{0, 0, area.w, area.h};
  if (SDL_LockTexture(&texture, nullptr, &from, &fromPitch) != 0) return std::nullopt;
  if (SDL_LockTexture(slot.texture.get(), &written, &to, &toPitch) != 0) {
    SDL_UnlockTexture(&texture);
    return std::nullopt;
  }
  const Affine toSource = toWindow.Inverse();
  const auto turn = [&](int first, int end) {
    const PixelArea band{area.x, area.y + first, area.w, end - first};
    TurnPixels(static_cast<const uint32_t*>(from), fromPitch / 4, {source.x, source.y, source.w, source.h}, toSource,
               Packed(tint), band, static_cast<uint32_t*>(to) + static_cast<ptrdiff_t>(first) * (toPitch / 4),
               toPitch / 4);
  };
  const int threads = area.w * area.h < SharedFrom ? 1 : MostThreads;
  std::vector<std::jthread> helpers;
  for (int band = 1; band < threads; ++band)
    helpers.emplace_back(turn, area.h * band / threads, area.h * (band + 1) / threads);
  turn(0, area.h / threads);
  helpers.clear();
  SDL_UnlockTexture(slot.texture.get());
  SDL_UnlockTexture(&texture);

  slot.from = &texture;
  slot.fromPicture = picture;
  slot.fromSource = source;
  slot.map = toWindow;
  slot.tint = tint;
  // Numbered apart from the pictures of the texture cache.
  slot.turned = {slot.texture.get(), uint64_t{1} << 63 | ++made, written, area};
  return slot.turned;
}

}  // namespace drophop
