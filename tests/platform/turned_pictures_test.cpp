#include <gtest/gtest.h>

#include <array>
#include <tuple>

#include "platform/render/turn_pixels.h"

namespace drophop {
namespace {

constexpr uint32_t White = 0xFFFFFFFF;
constexpr uint32_t Magenta = 0xFFFF00FF;

uint32_t Numbered(int x, int y) {
  return 0xFF000000u | static_cast<uint32_t>(60 * x) << 16 | static_cast<uint32_t>(y) << 8;
}

// Red, green, blue and alpha.
std::tuple<int, int, int, int> Channels(uint32_t pixel) {
  return {pixel >> 16 & 255, pixel >> 8 & 255, pixel & 255, pixel >> 24};
}

// A picture of 4 by 3 pixels, each of which tells where it lies, inside a frame of pixels that must never show.
struct Framed {
  static constexpr PixelArea Part{1, 1, 4, 3};
  static constexpr int Pitch = 6;

  Framed() {
    for (int y = 0; y < 5; ++y) {
      for (int x = 0; x < Pitch; ++x) {
        const bool isFrame = x < 1 || x > 4 || y < 1 || y > 3;
        pixels[static_cast<size_t>(y * Pitch + x)] = isFrame ? Magenta : Numbered(x - 1, y - 1);
      }
    }
  }

  std::array<uint32_t, 30> pixels;
};

using Landing = PixelSize (*)(int x, int y);

// Turned by whole quarters or mirrored at its own size, each pixel lands whole on one window pixel, the frame around
// the part stays out and every pixel around the picture is left clear.
TEST(TurnedPictures, EachPixelLandsWhereTheMapSendsIt) {
  // From the picture's pixels to the window's, and where the picture's pixel (x, y) lands.
  const std::tuple<const char*, Affine, Landing> cases[] = {
      {"unturned",
       {{1, 0}, {0, 1}, {1, 1}},
       [](int x, int y) {
         return PixelSize{x + 1, y + 1};
       }},
      {"a quarter turn",
       {{0, 1}, {-1, 0}, {4, 1}},
       [](int x, int y) {
         return PixelSize{3 - y, x + 1};
       }},
      {"a half turn",
       {{-1, 0}, {0, -1}, {5, 4}},
       [](int x, int y) {
         return PixelSize{4 - x, 3 - y};
       }},
      {"mirrored",
       {{1, 0}, {0, -1}, {1, 4}},
       [](int x, int y) {
         return PixelSize{x + 1, 3 - y};
       }},
  };
  const Framed picture;
  for (const auto& [name, fromSource, lands] : cases) {
    constexpr PixelArea Area{0, 0, 6, 6};
    std::array<uint32_t, 36> out;
    out.fill(0x09090909);
    TurnPixels(picture.pixels.data(), Framed::Pitch, Framed::Part, fromSource.Inverse(), White, Area, out.data(),
               Area.w);
    std::array<bool, 36> covered{};
    for (int y = 0; y < 3; ++y) {
      for (int x = 0; x < 4; ++x) {
        const PixelSize at = lands(x, y);
        const auto index = static_cast<size_t>(at.y * Area.w + at.x);
        covered[index] = true;
        EXPECT_EQ(Channels(out[index]), std::tuple(60 * x, y, 0, 255))
            << name << ", the picture's pixel " << x << "," << y;
      }
    }
    for (size_t i = 0; i < out.size(); ++i) {
      EXPECT_TRUE(covered[i] || out[i] == 0) << name << ", window pixel " << i % Area.w << "," << i / Area.w;
    }
  }
}

// A picture that does not land on whole pixels is filtered between its pixels, and tinted as the renderer tints.
TEST(TurnedPictures, FiltersBetweenPixelsAndTints) {
  const Framed picture;
  // Half a pixel to the left: each window pixel lies between two of the picture's; the tint halves red and alpha.
  const Affine fromSource{{1, 0}, {0, 1}, {-0.5f, 0}};
  std::array<uint32_t, 12> out;
  TurnPixels(picture.pixels.data(), Framed::Pitch, Framed::Part, fromSource.Inverse(), 0x8080FFFF, {0, 0, 4, 3},
             out.data(), 4);
  for (int x = 0; x < 3; ++x) {
    const auto [red, green, blue, alpha] = Channels(out[static_cast<size_t>(4 + x)]);
    EXPECT_NEAR(red, (x + 0.5f) * 60 * 128 / 255, 1) << x;
    EXPECT_EQ(std::tuple(green, blue, alpha), std::tuple(1, 0, 128)) << "the frame shows through at " << x;
  }
  EXPECT_EQ(out[7], 0u) << "beyond the picture's edge";
}

}  // namespace
}  // namespace drophop
