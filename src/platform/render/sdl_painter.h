#pragma once

#include "platform/render/pace.h"
#include "platform/render/painter.h"
#include "platform/render/texture_cache.h"
#include "platform/ui/placement.h"

namespace drophop {

// Draws the current scene with an SDL renderer. It only reads the scene.
class SdlPainter final : public Painter {
 public:
  explicit SdlPainter(SDL_Renderer& renderer);
  ~SdlPainter() override = default;

  void DrawScene(Pace pace);
  // For when the renderer has lost its textures.
  void DropTextures() { textures.Clear(); }

 private:
  void DrawSprite(Sprite sprite, const Rect& rect, const SpriteLook& look) override;
  void DrawParticle(Sprite sprite, Vec2 size, const Affine& pose, const SpriteLook& look) override;
  void DrawText(std::string_view text, const TextStyle& style, const Rect& rect, Color color) override;
  void DrawMasked(Sprite sprite, const PaintMask& mask, const Rect& rect, Color color) override;

  void Begin(const Placement& placement);
  bool IsOutOfSight(const Rect& rect) const;
  PixelSize RasterSize(Vec2 size) const;
  Color Shaded(Color color) const;

  void FillRect(const Rect& rect, const SpriteLook& look);
  void DrawSliced(Sprite sprite, const Rect& rect, const SpriteLook& look);
  void DrawSweep(const TextureCache::Entry& entry, const Rect& rect, const SpriteLook& look);
  // Draws `part` of the texture, given in shares of its size, into `rect`.
  void Blit(const TextureCache::Entry& entry, const Rect& part, const Rect& rect, const Affine& map,
            const SpriteLook& look, bool mayRound);

  SDL_Renderer& renderer;
  bool isSoftware;
  TextureCache textures;
  std::vector<Placement> placements;
  float canvasScale = 0;

  // Of the graphic that is being drawn.
  const Placement* current = nullptr;
  Affine toWindow;
  // Texture pixels to one of its units.
  float density = 1;
  Rect clip;
};

}  // namespace drophop
