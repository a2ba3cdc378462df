#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/render/raster.h"
#include "platform/render/raster_ahead.h"
#include "platform/render/sdl_pointer.h"

namespace drophop {

class PaintMask;

// Rasterises each picture and text once for the size at which it is drawn, and lets go of those that have not been
// drawn for the longest when they take too much memory.
class TextureCache {
 public:
  struct Entry {
    SdlPointer<SDL_Texture> texture;
    PixelSize size{0, 0};
    // Different for each upload, so that a picture drawn again can be told from one whose pixels changed.
    uint64_t picture = 0;
    bool isOpaque = false;
    uint64_t lastFrame = 0;
    // Rasterised ahead, and not yet drawn.
    bool isForeseen = false;
    // For a text: the block's size, and what the texture covers, measured as in `TextRaster`.
    Vec2 extent{0, 0};
    Rect area;
    // For a masked picture: the picture, and the revision of the mask that has been cut out of it.
    Bitmap cover;
    uint64_t revision = 0;
  };

  explicit TextureCache(SDL_Renderer& renderer) : renderer(renderer) {}

  // While this is set and the frame has used up its time for rasterising, a new entry comes back empty.
  bool mayPutOff = false;

  // An empty sprite is plain white.
  const Entry& ForSprite(Sprite sprite, PixelSize size, bool grey);
  const Entry& ForText(std::string_view text, const TextStyle& style, Vec2 room, Color color, float density);
  const Entry& ForMasked(Sprite sprite, const PaintMask& mask, PixelSize size);

  // Has the picture rasterised on another thread, unless it is at hand or there is no room for it.
  void Foresee(Sprite sprite, PixelSize size, bool grey);
  void ForeseeMasked(Sprite sprite, const PaintMask& mask, PixelSize size);
  // Sets the text now, unless it is at hand or there is no room for it.
  void ForeseeText(std::string_view text, const TextStyle& style, Vec2 room, Color color, float density);
  // Takes in what has been rasterised ahead, for a little while.
  void TakeForeseen();

  void EndFrame(size_t budgetBytes);
  // The pictures (by name) and texts that the last frame had to make itself, because they were not made ahead.
  const std::vector<std::string>& MadeByLastFrame() const { return madeLast; }
  void Clear() {
    entries.clear();
    if (ahead) ahead->Forget();
  }

 private:
  // The entry for the bytes of `parts`; its texture is null when it is new.
  template <class... Parts>
  Entry& Find(std::string_view text, const Parts&... parts);
  template <class... Parts>
  void MakeKey(std::string_view text, const Parts&... parts);
  // Gives the entry the bitmap that `make` returns, unless it has one or that can be put off.
  template <class Make>
  Entry& Fill(Entry& entry, Make make);
  bool HasRoomAhead(PixelSize size);
  void MakeTextKey(std::string_view text, const TextStyle& style, Vec2 room, Color color, float density);
  Entry& TextEntry(std::string_view text, const TextStyle& style, Vec2 room, Color color, float density);
  void Upload(Entry& entry, const Bitmap& bitmap);

  SDL_Renderer& renderer;
  std::unordered_map<std::string, Entry> entries;
  // Kept between look-ups so that they allocate nothing.
  std::string key;
  uint64_t frame = 0;
  uint64_t uploads = 0;
  size_t budgetBytes = SIZE_MAX;
  // The bytes of the entries drawn lately or made ahead and not yet drawn.
  size_t liveBytes = 0;
  std::unique_ptr<RasterAhead> ahead;
  double secondsRasterising = 0;
  std::vector<std::string> made, madeLast;
};

}  // namespace drophop
