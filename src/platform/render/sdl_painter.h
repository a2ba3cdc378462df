#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "platform/render/draw_list.h"
#include "platform/render/pace.h"
#include "platform/render/painter.h"
#include "platform/render/texture_cache.h"
#include "platform/render/work_crew.h"
#include "platform/ui/placement.h"

namespace drophop {

// Draws the current scene with an SDL renderer. It only reads the scene.
class SdlPainter final : public Painter {
 public:
  // `likeWindow`, it keeps the last frame and mends it only where it changes (on OpenGL it also keeps what lies at the
  // back and stays the same drawn in a texture of its own), and it has the pictures of hidden objects rasterised
  // ahead, on another thread. Otherwise it draws every frame whole, with only what it shows. On SDL's software
  // renderer it paints the frames itself.
  SdlPainter(SDL_Renderer& renderer, bool likeWindow);
  ~SdlPainter() override = default;

  void DrawScene(Pace pace);
  // For when the renderer has lost its textures.
  void DropTextures() {
    textures.Clear();
    still.reset();
    frame.reset();
  }
  // Sets the texts of hidden objects ahead, until shortly before `until`.
  void UseIdleTime(std::chrono::steady_clock::time_point until);

  struct ForeseenText {
    std::string text;
    TextStyle style;
    Vec2 room;
    Color color;
    float density;
  };

  struct ForeseenPicture {
    Sprite sprite;
    PixelSize size;
    bool grey = false;
    // For a masked picture.
    const PaintMask* mask = nullptr;
  };

  // The share of the window that the last frame drew again, from 0 to 1.
  float RedrawnShare() const { return redrawnShare; }
  // The pictures and texts that the last frame had to make itself.
  const std::vector<std::string>& MadeByLastFrame() const { return textures.MadeByLastFrame(); }
  // How many calls the last frame drew again over what is kept drawn at the back.
  size_t DrawnOver() const { return drawnOver; }

 private:
  void DrawSprite(Sprite sprite, const Rect& rect, const SpriteLook& look) override;
  void DrawParticle(Sprite sprite, Vec2 size, const Affine& pose, const SpriteLook& look) override;
  void DrawText(std::string_view text, const TextStyle& style, const Rect& rect, Color color) override;
  void DrawMasked(Sprite sprite, const PaintMask& mask, const Rect& rect, Color color) override;

  // Draws this frame's calls in a window of `output` pixels.
  void Issue(PixelSize output);
  // The same, painted on the CPU, for the software renderer.
  void Paint(PixelSize output);
  void Foresee();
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
  bool likeWindow;
  TextureCache textures;
  // This frame's calls, and the last frame's.
  DrawList calls, drawn;
  // On OpenGL, the calls at the back that stay the same, drawn.
  SdlPointer<SDL_Texture> still;
  // The last frame, whole, unless it was drawn straight in the window. On the software renderer, the copy in the
  // renderer of `canvas`, where the frame is painted; the threads that paint it, with room of their own.
  SdlPointer<SDL_Texture> frame;
  std::vector<uint32_t> canvas;
  PixelSize canvasSize{0, 0};
  std::unique_ptr<WorkCrew> crew;
  std::vector<std::vector<uint32_t>> scratch;
  bool isFrameKept = false;
  // What `still` shows: the first `stillCount` calls.
  DrawList stillCalls;
  size_t stillCount = 0;
  // For how many frames more calls than those have stayed the same, and how many at least.
  int steadyFrames = 0;
  size_t steady = 0;
  float redrawnShare = 1;
  size_t drawnOver = 0;
  std::vector<Placement> placements;
  std::vector<Placement> foreseen;
  // Still to be set, the last first.
  std::vector<ForeseenText> texts;
  int framesSinceForesight = 0;
  float canvasScale = 0;

  // Of the graphic that is being drawn.
  const Placement* current = nullptr;
  Affine toWindow;
  // Texture pixels to one of its units.
  float density = 1;
  Rect clip;
};

}  // namespace drophop
