#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/geometry.h"
#include "platform/render/sdl_pointer.h"

namespace drophop {

// One pixel with straight alpha, in the byte order of SDL's ARGB8888 on this machine.
struct Pixel {
  uint8_t b = 0, g = 0, r = 0, a = 0;

  static Pixel From(Color color);
  friend bool operator==(Pixel, Pixel) = default;
};

// Pixels in memory, row 0 at the top.
struct Bitmap {
  Bitmap() = default;
  explicit Bitmap(PixelSize size, Pixel fill = {}) : size(size), pixels(static_cast<size_t>(size.x * size.y), fill) {}
  // Copies the surface and frees it; null gives an empty bitmap.
  static Bitmap Take(SDL_Surface* surface);

  Pixel& At(int x, int y) { return pixels[static_cast<size_t>(y * size.x + x)]; }
  const Pixel& At(int x, int y) const { return pixels[static_cast<size_t>(y * size.x + x)]; }
  bool IsEmpty() const { return pixels.empty(); }
  bool IsOpaque() const;

  // Without its fully transparent margins.
  Bitmap Trimmed() const;
  // Averages when it shrinks and interpolates when it grows.
  Bitmap Resampled(PixelSize newSize) const;
  // Quicker than `Resampled`, but only for growing, and only where transparent pixels have a fitting colour.
  Bitmap Enlarged(PixelSize newSize);
  // A surface over these very pixels.
  SdlPointer<SDL_Surface> AsSurface();
  void TurnGrey();

  PixelSize size{0, 0};
  std::vector<Pixel> pixels;
};

}  // namespace drophop
