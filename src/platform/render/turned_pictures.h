#pragma once

#include <SDL.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/core/geometry.h"
#include "platform/render/bitmap.h"
#include "platform/render/sdl_pointer.h"
#include "platform/render/turn_pixels.h"

namespace drophop {

// Turns pictures for SDL's software renderer, which would otherwise rotate the whole of a picture into a new surface on
// every call and blend all of that. Each is sampled here, linearly filtered as the renderer would, only where it can be
// seen, on several threads, into a texture of its own at the window's pixels, which the renderer then copies upright.
class TurnedPictures {
 public:
  struct Turned {
    SDL_Texture* texture;
    // A new number whenever its pixels change.
    uint64_t picture;
    // The texture's pixels from its corner, and where they go in the window.
    SDL_Rect source;
    SDL_Rect target;
  };

  explicit TurnedPictures(SDL_Renderer& renderer) : renderer(renderer) {}

  // Turns `source`, of the streaming texture `texture` numbered `picture`, by `toWindow`, which maps the source's
  // pixels, counted from its corner, to window pixels; each pixel is tinted by `tint`. Only what lies in `seen` is
  // turned; nothing at all is given when none of it does.
  std::optional<Turned> Turn(SDL_Texture& texture, uint64_t picture, const SDL_Rect& source, const Affine& toWindow,
                             Pixel tint, const SDL_Rect& seen);
  // The textures of this frame are used again by the next; those it did not use go.
  void EndFrame() {
    slots.resize(used);
    used = 0;
  }
  void Clear() { slots.clear(); }

 private:
  struct Slot {
    SdlPointer<SDL_Texture> texture;
    PixelSize size{0, 0};
    Turned turned{};
    // What it holds.
    SDL_Texture* from = nullptr;
    uint64_t fromPicture = 0;
    SDL_Rect fromSource{};
    Affine map;
    Pixel tint;
  };

  SDL_Renderer& renderer;
  std::vector<Slot> slots;
  size_t used = 0;
  uint64_t made = 0;
};

}  // namespace drophop
