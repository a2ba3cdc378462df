#pragma once

#include <vector>

#include "platform/render/bitmap.h"
#include "platform/render/painter.h"
#include "platform/render/sdl_pointer.h"

namespace drophop::bench {

// The floor under a frame: the pictures and texts of the current scene, rasterised beforehand at the very size at which
// they appear, and drawn by SDL's software renderer alone.
class BareDrawing final : private Painter {
 public:
  BareDrawing();
  ~BareDrawing() override = default;

  void Draw();
  size_t Count() const { return copies.size(); }

 private:
  struct Copy {
    SdlPointer<SDL_Texture> texture;
    SDL_Rect area;
    double angle;
  };

  void DrawSprite(Sprite sprite, const Rect& rect, const SpriteLook& look) override;
  void DrawParticle(Sprite sprite, Vec2 size, const Affine& pose, const SpriteLook& look) override;
  void DrawText(std::string_view text, const TextStyle& style, const Rect& rect, Color color) override;
  void DrawMasked(Sprite sprite, const PaintMask&, const Rect& rect, Color color) override;
  void Record(Sprite sprite, const Rect& rect, const Affine& map, const SpriteLook& look);
  void Record(const Bitmap& bitmap, Vec2 centre, const Affine& map, const SpriteLook& look);

  SdlPointer<SDL_Surface> surface;
  SdlPointer<SDL_Renderer> renderer;
  std::vector<Copy> copies;
  // Of the graphic that is being recorded.
  Affine toWindow;
  float alpha = 1;
};

}  // namespace drophop::bench
