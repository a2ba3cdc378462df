#include "platform/render/sdl_painter.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <glm/vector_relational.hpp>
#include <unordered_map>

#include "platform/core/error.h"
#include "platform/render/blend_pixels.h"
#include "platform/render/fonts.h"
#include "platform/render/raster.h"
#include "platform/ui/display.h"
#include "platform/ui/graphic.h"

namespace drophop {
namespace {

constexpr Rect Whole{{0, 0}, {1, 1}};
constexpr uint32_t BarsRgb = 0x0E0630;
constexpr Color Bars = Color::Rgb(BarsRgb);
constexpr float Invisible = 0.5f / 255;
constexpr int LargestRaster = 4096;
// The texture cache may hold this many screens' worth of pixels.
constexpr size_t CachedScreens = 14;
// And with the pictures of the hidden pages rasterised ahead.
constexpr size_t CachedScreensAhead = 28;
// The calls at the back that have been worth keeping drawn for this many frames join those that are.
constexpr int SteadyFrames = 20;
// A text is set in idle time only this long before the next frame is due, at the least.
constexpr std::chrono::steady_clock::duration IdleMargin = std::chrono::milliseconds(3);
// How often the hidden part of the scene is looked over for pictures to rasterise ahead.
constexpr int ForesightFrames = 30;
// An object that is scaled up further than this is rasterised at twice the size; a pulse stays below it.
constexpr float LargestMagnification = 1.4f;
// Where SDL's software renderer would draw, the frame is painted here in bands of this many rows, shared out among
// the threads.
constexpr int BandRows = 24;

SDL_Rect Rounded(const Rect& rect) {
  const PixelSize first = glm::round(rect.min);
  const PixelSize end = glm::round(rect.max);
  return {first.x, first.y, end.x - first.x, end.y - first.y};
}

bool IsUpright(const Affine& map) { return map.xAxis.y == 0 && map.yAxis.x == 0 && map.xAxis.x > 0 && map.yAxis.y < 0; }

bool IsSoftware(SDL_Renderer& renderer) {
  SDL_RendererInfo info;
  return SDL_GetRendererInfo(&renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// The pixels of a picture of `size` canvas units, at `density` pixels a unit.
PixelSize RasterSizeAt(Vec2 size, float density) {
  return glm::clamp(glm::round(size * density), 1.f, float{LargestRaster});
}

// Lists the pictures and texts that a graphic would draw, at the size at which it would draw them.
class Foresight final : public Painter {
 public:
  Foresight(float density, std::vector<SdlPainter::ForeseenPicture>& pictures,
            std::vector<SdlPainter::ForeseenText>& texts)
      : density(density), pictures(pictures), texts(texts) {}

  void DrawSprite(Sprite sprite, const Rect& rect, const SpriteLook& look) override {
    if (sprite)
      pictures.push_back({sprite, RasterSize(sprite.GetSource().border > 0 ? sprite.Size() : rect.Size()), look.grey});
  }
  void DrawParticle(Sprite sprite, Vec2 size, const Affine&, const SpriteLook&) override {
    if (sprite) pictures.push_back({sprite, RasterSize(size), false});
  }
  void DrawText(std::string_view text, const TextStyle& style, const Rect& rect, Color color) override {
    if (!text.empty()) texts.push_back({std::string(text), style, rect.Size(), color.WithAlpha(1), density});
  }
  void DrawMasked(Sprite sprite, const PaintMask& mask, const Rect& rect, Color) override {
    if (sprite) pictures.push_back({sprite, RasterSize(rect.Size()), false, &mask});
  }

 private:
  PixelSize RasterSize(Vec2 size) const { return RasterSizeAt(size, density); }

  float density;
  std::vector<SdlPainter::ForeseenPicture>& pictures;
  std::vector<SdlPainter::ForeseenText>& texts;
};

// Roughly how many pixels a text covers: its letters are about as wide as half their size.
float TextPixels(const SdlPainter::ForeseenText& text) {
  const float letter = text.style.size * text.density;
  return static_cast<float>(text.text.size()) * letter * letter / 2;
}

}  // namespace

SdlPainter::SdlPainter(SDL_Renderer& renderer, bool likeWindow)
    : renderer(renderer), isSoftware(IsSoftware(renderer)), likeWindow(likeWindow), textures(renderer) {}

void SdlPainter::DrawScene(Pace pace) {
  if (std::exchange(canvasScale, Display::Scale()) != Display::Scale()) {
    textures.Clear();
    Fonts::Get().DropGlyphs();
  }
  PixelSize output;
  SDL_GetRendererOutputSize(&renderer, &output.x, &output.y);
  calls.Clear();
  calls.SetClip({0, 0, output.x, output.y});
  clip = {};

  PlaceScene(placements);
  for (const Placement& placement : placements) {
    if (!placement.graphic || placement.alpha * placement.graphic->color.a < Invisible) continue;
    if (placement.clip.IsEmpty()) continue;
    textures.mayPutOff = pace == Pace::Smooth && placement.alpha < 1;
    Begin(placement);
    placement.graphic->Draw(*this);
  }
  Issue(output);
  if (likeWindow) {
    std::swap(calls, drawn);
    textures.TakeForeseen();
    if (++framesSinceForesight >= ForesightFrames) Foresee();
  }
  textures.EndFrame(static_cast<size_t>(Display::Size().x * Display::Size().y) * 4 *
                    (likeWindow ? CachedScreensAhead : CachedScreens));
}

void SdlPainter::Foresee() {
  framesSinceForesight = 0;
  PlaceEverything(foreseen);
  std::vector<ForeseenPicture> pictures;
  texts.clear();
  for (const Placement& placement : foreseen) {
    if (!placement.graphic) continue;
    Foresight foresight(placement.unit * canvasScale, pictures, texts);
    placement.graphic->Foresee(foresight);
  }
  // The room ahead is smaller than all that might be shown next, so it goes to the pictures that cost the most to
  // make first: no frame can share that cost with the next.
  std::ranges::stable_sort(pictures, std::ranges::greater(), [](const ForeseenPicture& picture) {
    return RasterWork(picture.sprite.GetSource(), picture.size);
  });
  for (const ForeseenPicture& picture : pictures) {
    if (picture.mask) {
      textures.ForeseeMasked(picture.sprite, *picture.mask, picture.size);
    } else {
      textures.Foresee(picture.sprite, picture.size, picture.grey);
    }
  }
  // The largest is set first, from the back.
  std::ranges::stable_sort(texts,
                           [](const ForeseenText& a, const ForeseenText& b) { return TextPixels(a) < TextPixels(b); });
}

void SdlPainter::UseIdleTime(std::chrono::steady_clock::time_point until) {
  // Texts need the fonts, so they are set here, one at a time while there is time.
  while (!texts.empty() && std::chrono::steady_clock::now() + IdleMargin < until) {
    const ForeseenText& text = texts.back();
    textures.ForeseeText(text.text, text.style, text.room, text.color, text.density);
    texts.pop_back();
  }
}

void SdlPainter::Issue(PixelSize output) {
  if (isSoftware) return Paint(output);
  const Pixel bars = Pixel::From(Bars);
  const auto clear = [&](const SDL_Rect* area) {
    SDL_RenderSetClipRect(&renderer, area);
    SDL_SetRenderDrawBlendMode(&renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(&renderer, bars.r, bars.g, bars.b, 255);
    SDL_RenderFillRect(&renderer, area);
  };
  if (!likeWindow) {
    SDL_RenderSetClipRect(&renderer, nullptr);
    SDL_SetRenderDrawColor(&renderer, bars.r, bars.g, bars.b, 255);
    SDL_RenderClear(&renderer);
    return calls.Issue(renderer);
  }

  calls.DropHidden();
  // The calls at the back that mostly stay the same are kept drawn in `still`, which is mended only where one of them
  // changes. The whole last frame is kept in `frame`, which is mended only where this frame differs from it: there,
  // `still` is copied and the calls above it are drawn again.
  const size_t shared = calls.CommonStart(drawn);
  PixelSize stillSize{0, 0};
  if (still) SDL_QueryTexture(still.get(), nullptr, nullptr, &stillSize.x, &stillSize.y);
  if (stillSize != output || !frame) {
    const auto made = [&] {
      SdlPointer<SDL_Texture> texture(
          SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, output.x, output.y));
      if (!texture) throw FatalError(fmt::format("cannot make a texture to draw on: {}", SDL_GetError()));
      SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_NONE);
      return texture;
    };
    still.reset();
    frame.reset();
    still = made();
    frame = made();
    SDL_SetRenderTarget(&renderer, still.get());
    clear(nullptr);
    stillCalls = calls.Start(0);
    stillCount = 0;
    steadyFrames = 0;
    isFrameKept = false;
  }
  SDL_SetRenderTarget(&renderer, still.get());
  if (shared < stillCount) {
    for (const SDL_Rect& area : calls.Changes(stillCalls, output, stillCount)) {
      clear(&area);
      calls.Issue(renderer, area, 0, stillCount);
    }
    stillCount = std::min(stillCount, calls.Count());
    stillCalls = calls.Start(stillCount);
  }
  // More calls join those kept drawn once it has paid for a while to keep them.
  if (const size_t best = calls.BestBack(drawn); best > stillCount) {
    steady = steadyFrames++ == 0 ? best : std::min(steady, best);
    if (steadyFrames >= SteadyFrames) {
      calls.Issue(renderer, stillCount, steady);
      stillCount = steady;
      stillCalls = calls.Start(stillCount);
      steadyFrames = 0;
    }
  } else {
    steadyFrames = 0;
  }

  // Every change, behind or in front, is a call that one of the two frames has and the other lacks, so the kept frame
  // is mended where those lie. One that changed almost everywhere is drawn straight in the window, which saves a copy,
  // and the next that changes less draws the kept frame whole again.
  const SDL_Rect whole{0, 0, output.x, output.y};
  std::vector<SDL_Rect> areas = calls.Changes(drawn, output);
  const bool isWhole = areas.size() == 1 && areas[0].w == output.x && areas[0].h == output.y;
  if (!isFrameKept && !isWhole) areas = {whole};
  SDL_SetRenderTarget(&renderer, isWhole ? nullptr : frame.get());
  float redrawn = 0;
  drawnOver = 0;
  for (const SDL_Rect& area : areas) {
    SDL_RenderSetClipRect(&renderer, &area);
    SDL_RenderCopy(&renderer, still.get(), &area, &area);
    drawnOver += calls.Issue(renderer, area, stillCount);
    redrawn += static_cast<float>(area.w * area.h);
  }
  if (!isWhole) {
    SDL_SetRenderTarget(&renderer, nullptr);
    SDL_RenderSetClipRect(&renderer, nullptr);
    SDL_RenderCopy(&renderer, frame.get(), nullptr, nullptr);
  }
  isFrameKept = !isWhole;
  redrawnShare = redrawn / static_cast<float>(whole.w * whole.h);
}

// SDL's software renderer blends each call on one thread, and rotates or stretches a picture through a whole new
// surface first. Here every call is painted on the CPU instead, in bands of the window shared out among threads, with
// each picture sampled straight from its texture to where OpenGL would draw it. Only where this frame differs from the
// last is it painted again.
void SdlPainter::Paint(PixelSize output) {
  if (likeWindow) calls.DropHidden();
  const SDL_Rect whole{0, 0, output.x, output.y};
  const bool isNew = !frame || canvasSize != output;
  if (isNew) {
    frame.reset(SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, output.x, output.y));
    if (!frame) throw FatalError(fmt::format("cannot make a texture to draw on: {}", SDL_GetError()));
    SDL_SetTextureBlendMode(frame.get(), SDL_BLENDMODE_NONE);
    canvasSize = output;
    canvas.assign(static_cast<size_t>(output.x) * static_cast<size_t>(output.y), 0);
  }
  const std::vector<SDL_Rect> areas = likeWindow && !isNew ? calls.Changes(drawn, output) : std::vector{whole};

  // A streaming texture of the software renderer is a surface, and locking it hands out those very pixels to read.
  std::unordered_map<SDL_Texture*, DrawList::Pixels> locked;
  for (SDL_Texture* texture : calls.Textures()) {
    Uint32 format = 0;
    DrawList::Pixels pixels;
    void* bytes = nullptr;
    int pitch = 0;
    if (SDL_QueryTexture(texture, &format, nullptr, &pixels.size.x, &pixels.size.y) != 0 ||
        format != SDL_PIXELFORMAT_ARGB8888 || SDL_LockTexture(texture, nullptr, &bytes, &pitch) != 0) {
      continue;
    }
    pixels.pixels = static_cast<const uint32_t*>(bytes);
    pixels.pitch = pitch / 4;
    locked.emplace(texture, pixels);
  }
  calls.SeePixels([&](SDL_Texture* texture) {
    const auto found = locked.find(texture);
    return found != locked.end() ? found->second : DrawList::Pixels{};
  });

  std::vector<SDL_Rect> bands;
  for (const SDL_Rect& area : areas) {
    for (int y = area.y; y < area.y + area.h; y += BandRows)
      bands.push_back({area.x, y, area.w, std::min(BandRows, area.y + area.h - y)});
  }
  if (!crew) crew = std::make_unique<WorkCrew>(WorkCrew::HelpersHere());
  scratch.resize(static_cast<size_t>(crew->Size()));
  const DrawList::Canvas onto{canvas.data(), output.x};
  crew->Run(bands.size(), [&](size_t band, int thread) {
    const SDL_Rect& area = bands[band];
    for (int y = area.y; y < area.y + area.h; ++y)
      FillPixels(onto.pixels + static_cast<ptrdiff_t>(y) * onto.pitch + area.x, area.w, BarsRgb, Blend::Replace);
    calls.Paint(onto, area, scratch[static_cast<size_t>(thread)]);
  });
  for (const auto& [texture, pixels] : locked) SDL_UnlockTexture(texture);

  float redrawn = 0;
  drawnOver = 0;
  for (const SDL_Rect& area : areas) {
    SDL_UpdateTexture(frame.get(), &area, canvas.data() + static_cast<ptrdiff_t>(area.y) * output.x + area.x,
                      output.x * 4);
    drawnOver += calls.Touching(area);
    redrawn += static_cast<float>(area.w * area.h);
  }
  SDL_RenderCopy(&renderer, frame.get(), nullptr, nullptr);
  redrawnShare = redrawn / static_cast<float>(whole.w * whole.h);
}

void SdlPainter::Begin(const Placement& placement) {
  current = &placement;
  const Affine canvasToWindow = Display::CanvasToWindow();
  toWindow = canvasToWindow * placement.toCanvas;

  density = placement.unit * canvasScale;
  const float drawn = std::max(glm::length(toWindow.xAxis), glm::length(toWindow.yAxis));
  for (int doublings = 0; doublings < 2 && drawn > density * LargestMagnification; ++doublings) density *= 2;

  if (std::exchange(clip, placement.clip) == placement.clip) return;
  calls.SetClip(Rounded(canvasToWindow.Bounds(clip)));
}

bool SdlPainter::IsOutOfSight(const Rect& rect) const {
  return current->toCanvas.Bounds(rect).Intersection(clip).IsEmpty();
}

PixelSize SdlPainter::RasterSize(Vec2 size) const { return RasterSizeAt(size, density); }

Color SdlPainter::Shaded(Color color) const {
  return {color.r * current->shade, color.g * current->shade, color.b * current->shade, color.a * current->alpha};
}

void SdlPainter::DrawSprite(Sprite sprite, const Rect& rect, const SpriteLook& look) {
  if (rect.IsEmpty() || IsOutOfSight(rect)) return;
  const Rect shown{rect.At(look.part.min), rect.At(look.part.max)};
  if (!sprite && look.sweep >= 1 && IsUpright(toWindow)) return FillRect(shown, look);
  if (sprite && sprite.GetSource().border > 0) return DrawSliced(sprite, shown, look);

  const TextureCache::Entry& entry = textures.ForSprite(sprite, RasterSize(rect.Size()), look.grey);
  if (look.sweep < 1) return DrawSweep(entry, rect, look);
  Blit(entry, look.part, shown, toWindow, look, look.part != Whole);
}

void SdlPainter::DrawParticle(Sprite sprite, Vec2 size, const Affine& pose, const SpriteLook& look) {
  const Rect rect = Rect::Around({0, 0}, size);
  if (look.color.a < Invisible || IsOutOfSight(pose.Bounds(rect))) return;
  Blit(textures.ForSprite(sprite, RasterSize(size), false), Whole, rect, toWindow * pose, look, false);
}

void SdlPainter::DrawText(std::string_view text, const TextStyle& style, const Rect& rect, Color color) {
  // No text reaches further than this from its rectangle, so one that is far out of sight is never rasterised.
  const float reach = style.size * static_cast<float>(text.size());
  if (IsOutOfSight({rect.min - reach, rect.max + reach})) return;

  const TextureCache::Entry& entry = textures.ForText(text, style, rect.Size(), color.WithAlpha(1), density);
  const Vec2 share{static_cast<float>(style.align) / 2, static_cast<float>(style.verticalAlign) / 2};
  const Vec2 inset = (rect.Size() - entry.extent) * share;
  const Vec2 topLeft{rect.min.x + inset.x, rect.max.y - inset.y};
  const Rect area{topLeft + Vec2{entry.area.min.x, -entry.area.max.y},
                  topLeft + Vec2{entry.area.max.x, -entry.area.min.y}};
  if (!IsOutOfSight(area)) Blit(entry, Whole, area, toWindow, {.color = Color{}.WithAlpha(color.a)}, false);
}

void SdlPainter::DrawMasked(Sprite sprite, const PaintMask& mask, const Rect& rect, Color color) {
  if (rect.IsEmpty() || IsOutOfSight(rect)) return;
  Blit(textures.ForMasked(sprite, mask, RasterSize(rect.Size())), Whole, rect, toWindow, {.color = color}, false);
}

void SdlPainter::FillRect(const Rect& rect, const SpriteLook& look) {
  const Pixel color = Pixel::From(Shaded(look.color));
  const SDL_Rect pixels = Rounded(toWindow.Bounds(rect));
  // An opaque fill is drawn without blending, by SDL's quickest fill.
  const SDL_BlendMode blend = look.additive    ? SDL_BLENDMODE_ADD
                              : color.a == 255 ? SDL_BLENDMODE_NONE
                                               : SDL_BLENDMODE_BLEND;
  calls.AddFill(pixels, color, blend);
}

void SdlPainter::DrawSliced(Sprite sprite, const Rect& rect, const SpriteLook& look) {
  const TextureCache::Entry& entry = textures.ForSprite(sprite, RasterSize(sprite.Size()), look.grey);
  if (!entry.texture) return;
  // At least one pixel is left in the middle, to be stretched.
  const Vec2 share = glm::min(sprite.GetSource().border / sprite.Size(), 0.5f - 1.f / Vec2(entry.size));
  const Vec2 border = glm::min(share * sprite.Size(), rect.Size() / 2.f);
  const std::array<Vec2, 4> from{Whole.min, share, 1.f - share, Whole.max};
  const std::array<Vec2, 4> to{rect.min, rect.min + border, rect.max - border, rect.max};
  for (size_t y = 0; y < 3; ++y) {
    for (size_t x = 0; x < 3; ++x) {
      Blit(entry, {{from[x].x, from[y].y}, {from[x + 1].x, from[y + 1].y}},
           {{to[x].x, to[y].y}, {to[x + 1].x, to[y + 1].y}}, toWindow, look, true);
    }
  }
}

void SdlPainter::DrawSweep(const TextureCache::Entry& entry, const Rect& rect, const SpriteLook& look) {
  if (!entry.texture) return;
  const Pixel color = Pixel::From(Shaded(look.color));
  const auto vertex = [&](Vec2 share) {
    const Vec2 point = toWindow * rect.At(share);
    return SDL_Vertex{{point.x, point.y}, {color.r, color.g, color.b, color.a}, {share.x, 1 - share.y}};
  };
  const auto onEdge = [&](float turn) {
    const Vec2 heading = Direction(90 - 360 * turn);
    return vertex(glm::clamp(0.5f + heading / (2 * std::max(std::abs(heading.x), std::abs(heading.y))), 0.f, 1.f));
  };
  // A fan of eighths, each of which lies along one side of the rectangle.
  constexpr float Eighth = 0.125f;
  std::vector<SDL_Vertex> fan;
  for (float turn = 0; turn < look.sweep; turn += Eighth) {
    fan.insert(fan.end(), {vertex({0.5f, 0.5f}), onEdge(turn), onEdge(std::min(turn + Eighth, look.sweep))});
  }
  calls.AddTriangles(entry.texture.get(), entry.picture, fan, look.additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
}

void SdlPainter::Blit(const TextureCache::Entry& entry, const Rect& part, const Rect& rect, const Affine& map,
                      const SpriteLook& look, bool mayRound) {
  const Vec2 pixels = entry.size;
  const SDL_Rect source =
      Rounded({Vec2{part.min.x, 1 - part.max.y} * pixels, Vec2{part.max.x, 1 - part.min.y} * pixels});
  Vec2 size = rect.Size() * Vec2{glm::length(map.xAxis), glm::length(map.yAxis)};
  if (source.w <= 0 || source.h <= 0 || size.x < 0.5f || size.y < 0.5f) return;

  const Pixel color = Pixel::From(Shaded(look.color));
  const bool covers = entry.isOpaque && color.a == 255 && IsUpright(map);
  const SDL_BlendMode blend = look.additive ? SDL_BLENDMODE_ADD : covers ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;

  // A picture at its own size lands on whole pixels, where it is sharp and quickest to draw.
  const Vec2 sourceSize(source.w, source.h);
  const bool isOwnSize = !mayRound && glm::all(glm::lessThan(glm::abs(size - sourceSize), Vec2(0.6f)));
  if (isOwnSize) size = sourceSize;
  Rect area = Rect::Around(map * rect.Centre(), size);
  if (isOwnSize) {
    area.min = glm::round(area.min);
    area.max = area.min + size;
  } else if (mayRound) {
    area = {glm::round(area.min), glm::round(area.max)};
  }
  if (area.IsEmpty()) return;

  DrawList::Copy copy{.texture = entry.texture.get(),
                      .picture = entry.picture,
                      .source = source,
                      .target = {area.min.x, area.min.y, area.Size().x, area.Size().y}};
  if (!IsUpright(map)) {
    copy.angle = Degrees(std::atan2(map.xAxis.y, map.xAxis.x));
    // The window's y runs down, so a map that does not mirror has a negative determinant.
    copy.flip = map.Determinant() > 0 ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE;
  }
  calls.Add(copy, color, blend);
}

}  // namespace drophop
