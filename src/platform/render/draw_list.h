#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "platform/core/geometry.h"
#include "platform/render/bitmap.h"

namespace drophop {

// One frame's drawing, held back so that it can be compared with the frame before, and then issued to an SDL renderer
// in full or only where the two differ.
class DrawList {
 public:
  struct Copy {
    SDL_Texture* texture;
    // Names the texture's pixels: a new upload has a new number.
    uint64_t picture;
    SDL_Rect source;
    SDL_FRect target;
    // Degrees clockwise on the screen, about the target's centre.
    double angle = 0;
    SDL_RendererFlip flip = SDL_FLIP_NONE;
  };

  // A texture's pixels, 0xAARRGGBB with straight alpha, as SDL's software renderer holds them.
  struct Pixels {
    const uint32_t* pixels = nullptr;
    // Pixels from one row to the next.
    int pitch = 0;
    PixelSize size{0, 0};
  };

  // Opaque pixels to paint on, a row every `pitch` pixels, from the window's corner.
  struct Canvas {
    uint32_t* pixels;
    int pitch;
  };

  void Clear();
  // Every call that follows is clipped to `clip`, in window pixels.
  void SetClip(const SDL_Rect& clip) { this->clip = clip; }

  void Add(const Copy& copy, Pixel color, SDL_BlendMode blend);
  void AddFill(const SDL_Rect& area, Pixel color, SDL_BlendMode blend);
  void AddTriangles(SDL_Texture* texture, uint64_t picture, std::span<const SDL_Vertex> vertices, SDL_BlendMode blend);

  // Issues the calls from `first` up to `end`, in order.
  void Issue(SDL_Renderer& renderer, size_t first = 0, size_t end = SIZE_MAX) const;
  // Issues those of the calls from `first` up to `end` that touch `area`, clipped to it, and answers how many.
  size_t Issue(SDL_Renderer& renderer, const SDL_Rect& area, size_t first, size_t end = SIZE_MAX) const;

  // The textures that the calls draw from, each once.
  std::vector<SDL_Texture*> Textures() const;
  // Gives each call the pixels of its texture that `see` answers, for painting.
  void SeePixels(const std::function<Pixels(SDL_Texture*)>& see);
  // Paints those of the calls that touch `area` on `canvas`, clipped to it, and answers how many. A call is painted
  // alike however it is cut into areas. `scratch` is room for the pixels of a call as they are sampled.
  size_t Paint(const Canvas& canvas, const SDL_Rect& area, std::vector<uint32_t>& scratch) const;
  // How many calls touch `area`.
  size_t Touching(const SDL_Rect& area) const;

  // Where the first `count` calls of this list draw other pixels than `before` would, within `size`: every call that is
  // in one list and not in the other in the same order marks what it may touch. The areas do not overlap, and a call
  // drawn clipped to each draws its pixels there as it would drawn whole.
  std::vector<SDL_Rect> Changes(const DrawList& before, PixelSize size, size_t count = SIZE_MAX) const;
  // Leaves out every call that a later one covers with opaque pixels of its own, since none of its pixels could show.
  void DropHidden();
  // How many calls, from the first, the two lists share.
  size_t CommonStart(const DrawList& other) const;
  // How many calls, from the first, are best kept drawn behind the rest, judged by how much of them changed since
  // `before`.
  size_t BestBack(const DrawList& before) const;
  // A list of the first `count` calls.
  DrawList Start(size_t count) const;

  size_t Count() const { return calls.size(); }

 private:
  enum class Kind : uint8_t { Copy, Fill, Triangles };

  struct Call {
    Kind kind;
    SDL_BlendMode blend;
    Pixel color;
    Copy copy;
    SDL_Rect fill;
    SDL_Rect clip;
    uint32_t firstVertex = 0, vertexCount = 0;
    // The window pixels that it may touch.
    SDL_Rect bounds;
    uint64_t hash = 0;
    Pixels pixels;
  };

  void Push(Call call);
  // Calls `changed` with each call of either list that the other lacks, and, for one of this list, its number.
  template <class Changed>
  void Match(const DrawList& before, size_t count, Changed changed) const;
  bool IsSame(const Call& call, const DrawList& other, const Call& otherCall) const;
  void IssueCall(SDL_Renderer& renderer, const Call& call, const SDL_Rect& clip) const;
  void PaintCopy(const Call& call, const Canvas& canvas, const SDL_Rect& clip, std::vector<uint32_t>& scratch) const;
  void PaintTriangles(const Call& call, const Canvas& canvas, const SDL_Rect& clip,
                      std::vector<uint32_t>& scratch) const;

  std::vector<Call> calls;
  std::vector<SDL_Vertex> vertices;
  SDL_Rect clip{0, 0, 0, 0};
};

}  // namespace drophop
