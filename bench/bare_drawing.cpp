/*
 * Stands in as the painter for one pass over the scene and keeps what each graphic draws as a
 * finished texture with its place and angle. The constructor sets toWindow and alpha for a graphic
 * and then calls its Draw, which comes back through the overrides and ends in the Record that
 * takes a bitmap. Draw replays the copies in the order of recording, so what was painted later
 * still lies on top.
 */
#include "bare_drawing.h"

#include <cmath>

#include "platform/render/raster.h"
#include "platform/ui/display.h"
#include "platform/ui/graphic.h"

namespace drophop::bench {

BareDrawing::BareDrawing()
    : surface(SDL_CreateRGBSurfaceWithFormat(0, Display::Size().x, Display::Size().y, 32, SDL_PIXELFORMAT_RGB888)),
      renderer(SDL_CreateSoftwareRenderer(surface.get())) {
  std::vector<Placement> placements;
  PlaceScene(placements);
  for (const Placement& placement : placements) {
    if (!placement.graphic || placement.alpha * placement.graphic->color.a <= 0) continue;
    toWindow = Display::CanvasToWindow() * placement.toCanvas;
    alpha = placement.alpha;
    placement.graphic->Draw(*this);
  }
}

void BareDrawing::Draw() {
  SDL_RenderClear(renderer.get());
  for (const Copy& copy : copies) {
    SDL_RenderCopyEx(renderer.get(), copy.texture.get(), nullptr, &copy.area, copy.angle, nullptr, SDL_FLIP_NONE);
  }
  // SDL may queue the copies; the flush makes the work happen inside this call, where a caller's
  // clock sees it.
  SDL_RenderFlush(renderer.get());
}

void BareDrawing::DrawSprite(Sprite sprite, const Rect& rect, const SpriteLook& look) {
  Record(sprite, rect, toWindow, look);
}

void BareDrawing::DrawParticle(Sprite sprite, Vec2 size, const Affine& pose, const SpriteLook& look) {
  Record(sprite, Rect::Around({0, 0}, size), toWindow * pose, look);
}

void BareDrawing::DrawText(std::string_view text, const TextStyle& style, const Rect& rect, Color color) {
  // The colour goes into the raster itself, so Record gets a default colour that carries the
  // text's alpha alone.
  const TextRaster raster =
      RasteriseText(LayOutText(text, style, rect.Size()), style, color, glm::length(toWindow.xAxis));
  Record(raster.bitmap, rect.Centre(), toWindow, {.color = Color{}.WithAlpha(color.a)});
}

void BareDrawing::DrawMasked(Sprite sprite, const PaintMask&, const Rect& rect, Color color) {
  Record(sprite, rect, toWindow, {.color = color});
}

void BareDrawing::Record(Sprite sprite, const Rect& rect, const Affine& map, const SpriteLook& look) {
  // The axis lengths are the map's scale: a rect of 40 by 20 at 1.5 becomes a bitmap of 60 by 30,
  // which is later copied without resizing. A side that rounds to zero leaves nothing to draw.
  const PixelSize size = glm::round(rect.Size() * Vec2{glm::length(map.xAxis), glm::length(map.yAxis)});
  if (size.x < 1 || size.y < 1) return;
  Record(sprite ? RasteriseSprite(sprite.GetSource(), size) : Bitmap(size, Pixel::From({})), rect.Centre(), map, look);
}

void BareDrawing::Record(const Bitmap& bitmap, Vec2 centre, const Affine& map, const SpriteLook& look) {
  const PixelSize size = bitmap.size;
  SDL_Texture* texture =
      SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_BGRA32, SDL_TEXTUREACCESS_STREAMING, size.x, size.y);
  SDL_UpdateTexture(texture, nullptr, bitmap.pixels.data(), size.x * 4);
  const Pixel color = Pixel::From(look.color.WithAlpha(look.color.a * alpha));
  SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
  SDL_SetTextureAlphaMod(texture, color.a);
  // Blending is skipped where neither the tint nor the bitmap lets anything through.
  const bool covers = color.a == 255 && bitmap.IsOpaque();
  SDL_SetTextureBlendMode(texture, look.additive ? SDL_BLENDMODE_ADD
                                   : covers      ? SDL_BLENDMODE_NONE
                                                 : SDL_BLENDMODE_BLEND);
  // The area is placed as if unturned, since SDL turns it about its middle. A centre at (100, 50)
  // and a size of 61 by 30 give the corner (70, 35).
  const PixelSize corner = PixelSize(map * centre) - size / 2;
  copies.push_back({SdlPointer<SDL_Texture>(texture),
                    {corner.x, corner.y, size.x, size.y},
                    Degrees(std::atan2(map.xAxis.y, map.xAxis.x))});
}

}  // namespace drophop::bench
