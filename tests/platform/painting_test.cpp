#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <cmath>
#include <set>
#include <tuple>
#include <vector>

#include "platform/render/blend_pixels.h"
#include "platform/render/draw_list.h"
#include "platform/render/turn_pixels.h"
#include "platform/render/work_crew.h"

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
TEST(TurnPixels, EachPixelLandsWhereTheMapSendsIt) {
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
TEST(TurnPixels, FiltersBetweenPixelsAndTints) {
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

// Every way of laying a pixel gives what the arithmetic gives, rounded to the nearest 255th, whether the pixel goes
// four at a time or alone.
TEST(BlendPixels, EachWayOfLayingAPixelRoundsAsTheArithmeticDoes) {
  const std::array<uint32_t, 7> pixels{0xFF20A0F0, 0x80FF8000, 0x00FFFFFF, 0x01FFFFFF,
                                       0xFFFFFFFF, 0x40123456, 0xC0FF0080};
  const std::array<uint32_t, 7> under{0xFF000000, 0xFF808080, 0xFF102030, 0xFFFFFFFF,
                                      0xFF00FF00, 0xFFE0E0E0, 0xFFF0F0F0};
  const auto channel = [](uint32_t pixel, int at) { return static_cast<long>(pixel >> (8 * at) & 255); };
  const auto share = [](long value, long of) { return std::lround(static_cast<double>(value * of) / 255); };
  for (const Blend blend : {Blend::Replace, Blend::Over, Blend::Add}) {
    for (const uint32_t tint : {White, 0x80FF4020u, 0x00FFFFFFu}) {
      std::array<uint32_t, 7> laid = under;
      BlendPixels(laid.data(), pixels.data(), static_cast<int>(laid.size()), tint, blend);
      for (size_t i = 0; i < laid.size(); ++i) {
        const long alpha = share(channel(pixels[i], 3), channel(tint, 3));
        for (int at = 0; at < 3; ++at) {
          const long source = share(channel(pixels[i], at), channel(tint, at)), below = channel(under[i], at);
          const long expected = blend == Blend::Replace ? source
                                : blend == Blend::Over  ? std::lround((source * alpha + below * (255 - alpha)) / 255.0)
                                                        : std::min(255L, below + share(source, alpha));
          EXPECT_EQ(channel(laid[i], at), expected) << "blend " << static_cast<int>(blend) << ", tint " << std::hex
                                                    << tint << ", pixel " << i << ", channel " << at;
        }
        EXPECT_EQ(channel(laid[i], 3), 255) << "the window's pixels stay opaque";
      }
      std::array<uint32_t, 7> filled = under;
      FillPixels(filled.data(), static_cast<int>(filled.size()), pixels[1], blend);
      std::array<uint32_t, 7> one = under;
      for (size_t i = 0; i < one.size(); ++i) BlendPixels(&one[i], &pixels[1], 1, White, blend);
      EXPECT_EQ(filled, one) << "a fill lays its colour as a picture of it would";
    }
  }
}

// The calls of a frame, each over what the ones before left: an opaque backdrop, a picture at its own size, a
// stretched and turned one off the pixel grid, a mirrored one, a see-through and an additive fill, and a fan of two
// triangles that share an edge.
class PaintedCalls : public testing::Test {
 protected:
  static constexpr PixelSize Size{61, 47};
  static constexpr int PicturePitch = 9;

  PaintedCalls() {
    for (int y = 0; y < 7; ++y) {
      for (int x = 0; x < PicturePitch; ++x) {
        picture[static_cast<size_t>(y * PicturePitch + x)] =
            static_cast<uint32_t>(40 * y % 256) << 24 | static_cast<uint32_t>(28 * x) << 16 | 0x3000u | (x * y * 5);
      }
    }
    backdrop.fill(0xFF204060);
    SDL_Texture* const pictureTexture = Fake(1);
    SDL_Texture* const backdropTexture = Fake(2);
    list.SetClip({0, 0, Size.x, Size.y});
    list.Add({.texture = backdropTexture, .picture = 2, .source = {0, 0, 4, 4}, .target = {0, 0, 61, 47}}, Opaque,
             SDL_BLENDMODE_NONE);
    list.Add({.texture = pictureTexture, .picture = 1, .source = {1, 1, 7, 5}, .target = {50, 41, 7, 5}}, Opaque,
             SDL_BLENDMODE_BLEND);
    list.Add({.texture = pictureTexture,
              .picture = 1,
              .source = {0, 0, 9, 7},
              .target = {12.3f, 6.7f, 30.5f, 21.2f},
              .angle = 31},
             {.b = 200, .g = 255, .r = 128, .a = 220}, SDL_BLENDMODE_BLEND);
    list.Add({.texture = pictureTexture,
              .picture = 1,
              .source = {2, 0, 6, 7},
              .target = {30.5f, 20.25f, 18, 21},
              .angle = -90,
              .flip = SDL_FLIP_VERTICAL},
             Opaque, SDL_BLENDMODE_ADD);
    list.AddFill({5, 30, 40, 9}, {.b = 0, .g = 0, .r = 255, .a = 100}, SDL_BLENDMODE_BLEND);
    list.SetClip({0, 0, 50, 40});
    list.AddFill({40, 2, 30, 40}, {.b = 90, .g = 40, .r = 10, .a = 255}, SDL_BLENDMODE_ADD);
    AddFan(list);
    See(list);
  }

  // Two triangles of see-through white, added, which share the edge from (20.5, 30.5) to (41, 10).
  void AddFan(DrawList& to) {
    const SDL_Color half{255, 255, 255, 128};
    const std::array<SDL_Vertex, 6> fan{
        SDL_Vertex{{20.5f, 30.5f}, half, {0.5f, 0.5f}}, SDL_Vertex{{20.5f, 10.f}, half, {0.5f, 0}},
        SDL_Vertex{{41.f, 10.f}, half, {1, 0}},         SDL_Vertex{{20.5f, 30.5f}, half, {0.5f, 0.5f}},
        SDL_Vertex{{41.f, 10.f}, half, {1, 0}},         SDL_Vertex{{41.f, 30.5f}, half, {1, 0.5f}}};
    to.AddTriangles(Fake(2), 2, fan, SDL_BLENDMODE_ADD);
  }

  void See(DrawList& in) {
    in.SeePixels([&](SDL_Texture* texture) {
      return texture == Fake(1) ? DrawList::Pixels{picture.data(), PicturePitch, {PicturePitch, 7}}
                                : DrawList::Pixels{backdrop.data(), 4, {4, 4}};
    });
  }

  // Paints the list over the window cut into `areas`, and answers the window.
  static std::vector<uint32_t> Painted(const DrawList& painted, const std::vector<SDL_Rect>& areas) {
    std::vector<uint32_t> window(static_cast<size_t>(Size.x * Size.y), 0xFF000000);
    std::vector<uint32_t> scratch;
    for (const SDL_Rect& area : areas) painted.Paint({window.data(), Size.x}, area, scratch);
    return window;
  }

  // The calls name textures only to tell them apart, so any distinct addresses serve.
  SDL_Texture* Fake(uintptr_t number) { return reinterpret_cast<SDL_Texture*>(&names[number]); }

  static constexpr Pixel Opaque{.b = 255, .g = 255, .r = 255, .a = 255};
  std::array<char, 3> names{};
  std::array<uint32_t, 63> picture{};
  std::array<uint32_t, 16> backdrop{};
  DrawList list;
};

// A frame is mended in the parts that changed, so each call must paint every pixel alike however the window is cut.
TEST_F(PaintedCalls, EachPixelIsTheSameHoweverTheWindowIsCut) {
  const std::vector<uint32_t> whole = Painted(list, {{0, 0, Size.x, Size.y}});
  std::vector<SDL_Rect> rows, tiles;
  for (int y = 0; y < Size.y; y += 5) rows.push_back({0, y, Size.x, std::min(5, Size.y - y)});
  for (int y = 0; y < Size.y; y += 13) {
    for (int x = 0; x < Size.x; x += 11) tiles.push_back({x, y, std::min(11, Size.x - x), std::min(13, Size.y - y)});
  }
  EXPECT_EQ(Painted(list, rows), whole) << "in rows";
  EXPECT_EQ(Painted(list, tiles), whole) << "in tiles";
}

TEST_F(PaintedCalls, EachLandsWhereItIsDrawnAndTrianglesThatShareAnEdgePaintItOnce) {
  const std::vector<uint32_t> window = Painted(list, {{0, 0, Size.x, Size.y}});
  const auto at = [](const std::vector<uint32_t>& pixels, int x, int y) {
    return pixels[static_cast<size_t>(y * Size.x + x)] & 0xFFFFFF;
  };
  EXPECT_EQ(at(window, 60, 46), 0x204060u) << "the backdrop, stretched";
  EXPECT_EQ(at(window, 55, 20), 0x204060u) << "outside its clip, the second fill adds nothing";
  // The picture at its own size: its pixel (7, 5) lands on (56, 45), laid over the backdrop as far as it is opaque.
  const uint32_t own = picture[static_cast<size_t>(5 * PicturePitch + 7)];
  const long alpha = own >> 24, red = own >> 16 & 255;
  EXPECT_EQ(at(window, 56, 45) >> 16, static_cast<uint32_t>(std::lround((red * alpha + 0x20 * (255 - alpha)) / 255.0)));
  EXPECT_EQ(at(window, 57, 45), 0x204060u) << "beyond its edge";

  // Each pixel of the fan has the texture's colour added once at half strength, on the shared edge too.
  DrawList fan;
  fan.SetClip({0, 0, Size.x, Size.y});
  fan.AddFill({0, 0, Size.x, Size.y}, {.b = 0x60, .g = 0x40, .r = 0x20, .a = 255}, SDL_BLENDMODE_NONE);
  AddFan(fan);
  See(fan);
  const std::vector<uint32_t> fanned = Painted(fan, {{0, 0, Size.x, Size.y}});
  std::set<uint32_t> inside;
  for (int y = 11; y < 30; ++y) {
    for (int x = 21; x < 40; ++x) inside.insert(at(fanned, x, y));
  }
  EXPECT_EQ(inside, std::set<uint32_t>{0x204060 + 0x102030});
  EXPECT_EQ(at(fanned, 42, 20), 0x204060u) << "beside it";
}

// The threads take each piece once, round after round.
TEST(WorkCrew, EveryPieceIsDoneOnceOnEachRound) {
  WorkCrew crew(3);
  ASSERT_EQ(crew.Size(), 4);
  for (int round = 0; round < 20; ++round) {
    std::vector<std::atomic<int>> done(97);
    std::atomic<bool> isThreadNamed = true;
    crew.Run(done.size(), [&](size_t piece, int thread) {
      ++done[piece];
      if (thread < 0 || thread >= crew.Size()) isThreadNamed = false;
    });
    for (size_t piece = 0; piece < done.size(); ++piece) ASSERT_EQ(done[piece], 1) << round << ": " << piece;
    EXPECT_TRUE(isThreadNamed);
  }
}

}  // namespace
}  // namespace drophop
