#include "platform/render/turned_pictures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <thread>

#include "platform/core/error.h"

namespace drophop {
namespace {

// Below this many pixels, a picture is turned on the calling thread alone.
constexpr int SharedFrom = 40'000;
constexpr int MostThreads = 4;

bool operator==(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

bool operator==(const Affine& a, const Affine& b) {
  return a.xAxis == b.xAxis && a.yAxis == b.yAxis && a.origin == b.origin;
}

bool operator==(Pixel a, Pixel b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

uint32_t Packed(Pixel pixel) {
  return static_cast<uint32_t>(pixel.a) << 24 | static_cast<uint32_t>(pixel.r) << 16 |
         static_cast<uint32_t>(pixel.g) << 8 | pixel.b;
}

}  // namespace

void TurnPixels(const uint32_t* picture, int pitch, const PixelArea& part, const Affine& toSource, uint32_t tint,
                const PixelArea& area, uint32_t* out, int outPitch) {
  const auto width = static_cast<float>(part.w), height = static_cast<float>(part.h);
  std::array<float, 4> tints{};
  for (size_t channel = 0; channel < 4; ++channel)
    tints[channel] = static_cast<float>(tint >> (8 * channel) & 255) / 255;
  for (int row = 0; row < area.h; ++row) {
    uint32_t* line = out + static_cast<ptrdiff_t>(row) * outPitch;
    std::fill_n(line, area.w, 0);
    // Where the centre of the row's first pixel falls in the part, and how far each next one moves.
    Vec2 at = toSource * Vec2(static_cast<float>(area.x) + 0.5f, static_cast<float>(area.y + row) + 0.5f);
    const Vec2 step = toSource.xAxis;
    for (int column = 0; column < area.w; ++column, at += step) {
      if (at.x < 0 || at.y < 0 || at.x >= width || at.y >= height) continue;
      // Between the centres of the four nearest pixels, clamped at the part's edges.
      const float x = std::max(at.x - 0.5f, 0.f), y = std::max(at.y - 0.5f, 0.f);
      const int left = std::min(static_cast<int>(x), part.w - 1), top = std::min(static_cast<int>(y), part.h - 1);
      const int right = std::min(left + 1, part.w - 1), bottom = std::min(top + 1, part.h - 1);
      const float across = x - static_cast<float>(left), down = y - static_cast<float>(top);
      const uint32_t* upper = picture + static_cast<ptrdiff_t>(part.y + top) * pitch + part.x;
      const uint32_t* lower = picture + static_cast<ptrdiff_t>(part.y + bottom) * pitch + part.x;
      const uint32_t a = upper[left], b = upper[right], c = lower[left], d = lower[right];
      uint32_t mixed = 0;
      for (int shift = 0; shift < 32; shift += 8) {
        const auto channel = [shift](uint32_t pixel) { return static_cast<float>(pixel >> shift & 255); };
        const float high = channel(a) + (channel(b) - channel(a)) * across;
        const float low = channel(c) + (channel(d) - channel(c)) * across;
        const float value = (high + (low - high) * down) * tints[static_cast<size_t>(shift / 8)];
        mixed |= static_cast<uint32_t>(value + 0.5f) << shift;
      }
      line[column] = mixed;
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

  if (used == slots.size()) slots.emplace_back();
  Slot& slot = slots[used++];
  if (slot.texture && slot.from == &texture && slot.fromPicture == picture && slot.fromSource == source &&
      slot.map == toWindow && slot.tint == tint && slot.turned.target == area) {
    return slot.turned;
  }
  if (slot.size.x < area.w || slot.size.y < area.h) {
    slot.size = glm::max(slot.size, PixelSize(area.w, area.h));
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
