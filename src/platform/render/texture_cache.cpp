#include "platform/render/texture_cache.h"

#include <algorithm>
#include <chrono>

#include "platform/core/error.h"
#include "platform/render/paint_mask.h"

namespace drophop {
namespace {

// Counters make a new text with every change; past this many entries the stale ones go, however small they are.
constexpr size_t MostEntries = 1200;
constexpr double RasterSecondsPerFrame = 0.002;
// How many tenths of the budget may hold what is made ahead: pictures, and with the texts.
constexpr size_t PicturesAhead = 5;
constexpr size_t TextsAhead = 6;
// An entry drawn within this many frames is still in use.
constexpr uint64_t RecentFrames = 60;

// With the picture that a mask cuts, which is kept beside its texture.
size_t Bytes(const TextureCache::Entry& entry) {
  return static_cast<size_t>(entry.size.x * entry.size.y) * 4 + entry.cover.pixels.size() * sizeof(Pixel);
}

const void* Source(Sprite sprite) { return sprite ? &sprite.GetSource() : nullptr; }

// How a picture that a frame had to make is listed.
std::string NameOf(Sprite sprite) { return sprite ? sprite.GetSource().name : "a plain rectangle"; }

Bitmap Rasterise(Sprite sprite, PixelSize size) {
  return sprite ? RasteriseSprite(sprite.GetSource(), size) : Bitmap(size, Pixel::From({}));
}

}  // namespace

template <class... Parts>
void TextureCache::MakeKey(std::string_view text, const Parts&... parts) {
  key = text;
  (key.append(reinterpret_cast<const char*>(&parts), sizeof parts), ...);
}

template <class... Parts>
TextureCache::Entry& TextureCache::Find(std::string_view text, const Parts&... parts) {
  MakeKey(text, parts...);
  Entry& entry = entries[key];
  entry.lastFrame = frame;
  return entry;
}

template <class Make>
TextureCache::Entry& TextureCache::Fill(Entry& entry, Make make) {
  if (entry.texture || (mayPutOff && secondsRasterising > RasterSecondsPerFrame)) return entry;
  const auto start = std::chrono::steady_clock::now();
  Upload(entry, make());
  secondsRasterising += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return entry;
}

const TextureCache::Entry& TextureCache::ForSprite(Sprite sprite, PixelSize size, bool grey) {
  Entry& entry = Find({}, Source(sprite), size, grey, 'S');
  entry.isForeseen = false;
  const uint64_t uploadsBefore = uploads;
  Fill(entry, [&] {
    Bitmap bitmap = Rasterise(sprite, size);
    if (grey) bitmap.TurnGrey();
    return bitmap;
  });
  if (uploads != uploadsBefore) made.push_back(NameOf(sprite));
  return entry;
}

const TextureCache::Entry& TextureCache::ForText(std::string_view text, const TextStyle& style, Vec2 room, Color color,
                                                 float density) {
  const uint64_t uploadsBefore = uploads;
  Entry& entry = TextEntry(text, style, room, color, density);
  entry.isForeseen = false;
  if (uploads != uploadsBefore) made.emplace_back(text);
  return entry;
}

void TextureCache::MakeTextKey(std::string_view text, const TextStyle& style, Vec2 room, Color color, float density) {
  MakeKey(text, style.size, style.weight, style.align, style.outline, style.outlineColor, style.lineSpacing, style.wrap,
          style.shrinkToFit, style.ellipsis, style.richText, room, Pixel::From(color), density, 'T');
}

TextureCache::Entry& TextureCache::TextEntry(std::string_view text, const TextStyle& style, Vec2 room, Color color,
                                             float density) {
  MakeTextKey(text, style, room, color, density);
  Entry& entry = entries[key];
  entry.lastFrame = frame;
  return Fill(entry, [&] {
    const TextLayout layout = LayOutText(text, style, room);
    TextRaster raster = RasteriseText(layout, style, color, density);
    entry.extent = layout.extent;
    entry.area = raster.area;
    return std::move(raster.bitmap);
  });
}

const TextureCache::Entry& TextureCache::ForMasked(Sprite sprite, const PaintMask& mask, PixelSize size) {
  Entry& entry = Find({}, Source(sprite), size, mask.Id(), 'M');
  entry.isForeseen = false;
  if (entry.texture && entry.revision == mask.Revision()) return entry;
  if (entry.cover.IsEmpty()) {
    entry.cover = Rasterise(sprite, size);
    made.push_back(NameOf(sprite));
  }
  Bitmap cut = entry.cover;
  for (int y = 0; y < size.y; ++y) {
    const int row = (size.y - 1 - y) * mask.Size().y / size.y;
    for (int x = 0; x < size.x; ++x) {
      uint8_t& alpha = cut.At(x, y).a;
      alpha = static_cast<uint8_t>(alpha * (255 - mask.At(x * mask.Size().x / size.x, row)) / 255);
    }
  }
  entry.revision = mask.Revision();
  Upload(entry, cut);
  return entry;
}

bool TextureCache::HasRoomAhead(PixelSize size) {
  if (!ahead) ahead = std::make_unique<RasterAhead>();
  // Room is left for what the frames show, and for the texts set ahead.
  return liveBytes + ahead->HeldBytes() + static_cast<size_t>(size.x * size.y) * 4 <= budgetBytes / 10 * PicturesAhead;
}

void TextureCache::Foresee(Sprite sprite, PixelSize size, bool grey) {
  if (!RasterAhead::Suits(sprite)) return;
  MakeKey({}, Source(sprite), size, grey, 'S');
  if (!entries.contains(key) && HasRoomAhead(size)) ahead->Ask(sprite, size, grey);
}

void TextureCache::ForeseeMasked(Sprite sprite, const PaintMask& mask, PixelSize size) {
  if (!RasterAhead::Suits(sprite)) return;
  MakeKey({}, Source(sprite), size, mask.Id(), 'M');
  const Identity id = mask.Id();
  if (!entries.contains(key) && HasRoomAhead(size))
    ahead->Ask(sprite, size, false, uint64_t{id.slot} << 32 | id.generation);
}

void TextureCache::ForeseeText(std::string_view text, const TextStyle& style, Vec2 room, Color color, float density) {
  MakeTextKey(text, style, room, color, density);
  if (liveBytes > budgetBytes / 10 * TextsAhead || entries.contains(key)) return;
  const bool wasPuttingOff = std::exchange(mayPutOff, false);
  const uint64_t uploadsBefore = uploads;
  Entry& entry = TextEntry(text, style, room, color, density);
  mayPutOff = wasPuttingOff;
  if (uploads != uploadsBefore) entry.isForeseen = true;
}

void TextureCache::TakeForeseen() {
  if (!ahead) return;
  const auto start = std::chrono::steady_clock::now();
  while (std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() < RasterSecondsPerFrame) {
    std::optional<RasterAhead::Done> done = ahead->TakeDone();
    if (!done) return;
    if (done->bitmap.IsEmpty()) continue;
    if (done->forMask != 0) {
      // What the mask cuts out of it is left to the frame that shows it.
      const Identity mask{static_cast<uint32_t>(done->forMask >> 32), static_cast<uint32_t>(done->forMask)};
      Entry& entry = Find({}, Source(done->sprite), done->size, mask, 'M');
      if (entry.cover.IsEmpty()) {
        entry.cover = std::move(done->bitmap);
        entry.isForeseen = true;
      }
      continue;
    }
    Entry& entry = Find({}, Source(done->sprite), done->size, done->grey, 'S');
    if (entry.texture) continue;
    Upload(entry, done->bitmap);
    entry.isForeseen = true;
  }
}

void TextureCache::Upload(Entry& entry, const Bitmap& bitmap) {
  if (!entry.texture) {
    entry.texture.reset(SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_BGRA32, SDL_TEXTUREACCESS_STREAMING, bitmap.size.x,
                                          bitmap.size.y));
    if (!entry.texture) throw FatalError(fmt::format("cannot make a texture: {}", SDL_GetError()));
    SDL_SetTextureScaleMode(entry.texture.get(), SDL_ScaleModeLinear);
  }
  SDL_UpdateTexture(entry.texture.get(), nullptr, bitmap.pixels.data(), bitmap.size.x * 4);
  entry.size = bitmap.size;
  entry.picture = ++uploads;
  entry.isOpaque = bitmap.IsOpaque();
}

void TextureCache::EndFrame(size_t budgetBytes) {
  this->budgetBytes = budgetBytes;
  size_t total = 0;
  for (const auto& [name, entry] : entries) total += Bytes(entry);
  if (total > budgetBytes || entries.size() > MostEntries) {
    // Those drawn longest ago go first, and pictures rasterised ahead and not yet shown last, until a quarter of the
    // room is free, so that the next clean-up is far off.
    std::vector<std::tuple<bool, uint64_t, const std::string*>> order;
    for (const auto& [name, entry] : entries) {
      if (entry.lastFrame != frame) order.emplace_back(entry.isForeseen, entry.lastFrame, &name);
    }
    std::ranges::sort(order);
    for (const auto& [isForeseen, lastFrame, name] : order) {
      if (total <= budgetBytes / 4 * 3 && entries.size() <= MostEntries / 4 * 3) break;
      const auto found = entries.find(*name);
      total -= Bytes(found->second);
      entries.erase(found);
    }
  }
  // What has not been drawn for a while goes first when room is wanted, so it leaves room for what is made ahead.
  liveBytes = 0;
  for (const auto& [name, entry] : entries) {
    if (entry.isForeseen || frame - entry.lastFrame < RecentFrames) liveBytes += Bytes(entry);
  }
  ++frame;
  secondsRasterising = 0;
  std::swap(made, madeLast);
  made.clear();
}

}  // namespace drophop
