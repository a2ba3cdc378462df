#include "platform/render/draw_list.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <optional>
#include <unordered_map>
#include <utility>

namespace drophop {
namespace {

// Changes are gathered on a grid of squares this many pixels wide.
constexpr int Tile = 16;
// Past this share of the window, one redraw of the whole is quicker than many of its parts.
constexpr float MostChangedShare = 0.6f;
// Linear filtering and SDL's rotation may colour a pixel or two beyond a picture's exact outline.
constexpr int FilterMargin = 1;
constexpr int RotationMargin = 2;
// Only opaque pictures at least this wide and high are looked at for what they hide: smaller ones seldom hide a whole
// call.
constexpr int LeastCover = 64;
constexpr int64_t ChangeCost = 3;

uint64_t Mix(uint64_t hash, uint64_t value) {
  hash ^= value + 0x9E3779B97F4A7C15ull + (hash << 6) + (hash >> 2);
  return hash * 0xFF51AFD7ED558CCDull;
}

template <class T>
uint64_t MixBytes(uint64_t hash, const T& value) {
  static_assert(sizeof(T) % 4 == 0);
  std::array<uint32_t, sizeof(T) / 4> words{};
  std::memcpy(words.data(), &value, sizeof(T));
  for (const uint32_t word : words) hash = Mix(hash, word);
  return hash;
}

uint32_t Packed(Pixel pixel) { return pixel.r | pixel.g << 8 | pixel.b << 16 | static_cast<uint32_t>(pixel.a) << 24; }

bool operator==(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

SDL_Rect Around(float left, float top, float right, float bottom, int margin) {
  const int x = static_cast<int>(std::floor(left)) - margin;
  const int y = static_cast<int>(std::floor(top)) - margin;
  return {x, y, static_cast<int>(std::ceil(right)) + margin - x, static_cast<int>(std::ceil(bottom)) + margin - y};
}

SDL_Rect Intersection(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect both{0, 0, 0, 0};
  return SDL_IntersectRect(&a, &b, &both) ? both : SDL_Rect{0, 0, 0, 0};
}

bool IsEmpty(const SDL_Rect& rect) { return rect.w <= 0 || rect.h <= 0; }

// Squares of the window, marked where it changed, and read back as a few rectangles.
class ChangeGrid {
 public:
  explicit ChangeGrid(PixelSize size)
      : size(size),
        columns((size.x + Tile - 1) / Tile),
        marks(static_cast<size_t>(columns * ((size.y + Tile - 1) / Tile))) {}

  void Mark(const SDL_Rect& rect) {
    const SDL_Rect seen = Intersection(rect, {0, 0, size.x, size.y});
    if (IsEmpty(seen)) return;
    for (int row = seen.y / Tile; row <= (seen.y + seen.h - 1) / Tile; ++row) {
      for (int column = seen.x / Tile; column <= (seen.x + seen.w - 1) / Tile; ++column) {
        marked += std::exchange(marks[static_cast<size_t>(row * columns + column)], 1) == 0;
      }
    }
  }

  // Runs of marked squares in a row, joined with the same run in the rows below.
  std::vector<SDL_Rect> Rectangles() const {
    if (marked == 0) return {};
    if (static_cast<float>(marked) > MostChangedShare * static_cast<float>(marks.size()))
      return {{0, 0, size.x, size.y}};
    std::vector<SDL_Rect> rects;
    std::vector<size_t> open, stillOpen;
    for (int row = 0; static_cast<size_t>(row * columns) < marks.size(); ++row) {
      stillOpen.clear();
      for (int column = 0; column < columns;) {
        if (!marks[static_cast<size_t>(row * columns + column)]) {
          ++column;
          continue;
        }
        const int first = column;
        while (column < columns && marks[static_cast<size_t>(row * columns + column)]) ++column;
        const SDL_Rect run{first * Tile, row * Tile, (column - first) * Tile, Tile};
        const auto above =
            std::ranges::find_if(open, [&](size_t i) { return rects[i].x == run.x && rects[i].w == run.w; });
        if (above != open.end()) {
          rects[*above].h += Tile;
          stillOpen.push_back(*above);
        } else {
          stillOpen.push_back(rects.size());
          rects.push_back(run);
        }
      }
      std::swap(open, stillOpen);
    }
    for (SDL_Rect& rect : rects) rect = Intersection(rect, {0, 0, size.x, size.y});
    return rects;
  }

 private:
  PixelSize size;
  int columns;
  std::vector<uint8_t> marks;
  size_t marked = 0;
};

}  // namespace

void DrawList::Clear() {
  calls.clear();
  vertices.clear();
}

void DrawList::Add(const Copy& copy, Pixel color, SDL_BlendMode blend) {
  const SDL_FRect& to = copy.target;
  SDL_Rect bounds;
  if (copy.angle == 0) {
    bounds = Around(to.x, to.y, to.x + to.w, to.y + to.h, FilterMargin);
  } else {
    const double turn = copy.angle * M_PI / 180;
    const auto cos = static_cast<float>(std::abs(std::cos(turn))), sin = static_cast<float>(std::abs(std::sin(turn)));
    const float reachX = (to.w * cos + to.h * sin) / 2, reachY = (to.w * sin + to.h * cos) / 2;
    const float middleX = to.x + to.w / 2, middleY = to.y + to.h / 2;
    bounds = Around(middleX - reachX, middleY - reachY, middleX + reachX, middleY + reachY, RotationMargin);
  }
  Push({.kind = Kind::Copy, .blend = blend, .color = color, .copy = copy, .fill = {}, .clip = clip, .bounds = bounds});
}

void DrawList::AddFill(const SDL_Rect& area, Pixel color, SDL_BlendMode blend) {
  Push({.kind = Kind::Fill, .blend = blend, .color = color, .copy = {}, .fill = area, .clip = clip, .bounds = area});
}

void DrawList::AddTriangles(SDL_Texture* texture, uint64_t picture, std::span<const SDL_Vertex> added,
                            SDL_BlendMode blend) {
  if (added.empty()) return;
  float left = added[0].position.x, right = left, top = added[0].position.y, bottom = top;
  uint64_t hash = 0;
  for (const SDL_Vertex& vertex : added) {
    left = std::min(left, vertex.position.x);
    right = std::max(right, vertex.position.x);
    top = std::min(top, vertex.position.y);
    bottom = std::max(bottom, vertex.position.y);
    hash = MixBytes(hash, vertex);
  }
  Call call{.kind = Kind::Triangles,
            .blend = blend,
            .color = {},
            .copy = {.texture = texture, .picture = picture, .source = {}, .target = {}},
            .fill = {},
            .clip = clip,
            .firstVertex = static_cast<uint32_t>(vertices.size()),
            .vertexCount = static_cast<uint32_t>(added.size()),
            .bounds = Around(left, top, right, bottom, FilterMargin),
            .hash = hash};
  vertices.insert(vertices.end(), added.begin(), added.end());
  Push(call);
}

void DrawList::Push(Call call) {
  call.bounds = Intersection(call.bounds, call.clip);
  uint64_t hash = Mix(call.hash, static_cast<uint64_t>(call.kind) | static_cast<uint64_t>(call.blend) << 8);
  hash = Mix(hash, Packed(call.color));
  hash = Mix(hash, call.copy.picture);
  hash = MixBytes(hash, call.copy.source);
  hash = MixBytes(hash, call.copy.target);
  hash = Mix(hash, std::bit_cast<uint64_t>(call.copy.angle) ^ static_cast<uint64_t>(call.copy.flip) << 3);
  hash = MixBytes(hash, call.fill);
  call.hash = MixBytes(hash, call.clip);
  calls.push_back(call);
}

bool DrawList::IsSame(const Call& call, const DrawList& other, const Call& otherCall) const {
  const Copy &a = call.copy, &b = otherCall.copy;
  const bool isSame = call.hash == otherCall.hash && call.kind == otherCall.kind && call.blend == otherCall.blend &&
                      call.color == otherCall.color && a.picture == b.picture && a.source == b.source &&
                      std::memcmp(&a.target, &b.target, sizeof a.target) == 0 && a.angle == b.angle &&
                      a.flip == b.flip && call.fill == otherCall.fill && call.clip == otherCall.clip &&
                      call.vertexCount == otherCall.vertexCount;
  return isSame &&
         std::equal(vertices.begin() + call.firstVertex, vertices.begin() + call.firstVertex + call.vertexCount,
                    other.vertices.begin() + otherCall.firstVertex,
                    [](const SDL_Vertex& x, const SDL_Vertex& y) { return std::memcmp(&x, &y, sizeof x) == 0; });
}

template <class Changed>
void DrawList::Match(const DrawList& before, size_t count, Changed changed) const {
  std::unordered_map<uint64_t, std::vector<uint32_t>> where;
  where.reserve(before.calls.size());
  for (uint32_t i = 0; i < before.calls.size(); ++i) where[before.calls[i].hash].push_back(i);

  // The calls of both lists that are matched stay in the same order; everything else has changed.
  size_t next = 0;
  for (size_t i = 0; i < std::min(count, calls.size()); ++i) {
    std::optional<size_t> match;
    if (const auto found = where.find(calls[i].hash); found != where.end()) {
      for (auto at = std::ranges::lower_bound(found->second, next); at != found->second.end(); ++at) {
        if (IsSame(calls[i], before, before.calls[*at])) {
          match = *at;
          break;
        }
      }
    }
    if (!match) {
      changed(calls[i], &i);
      continue;
    }
    for (; next < *match; ++next) changed(before.calls[next], nullptr);
    next = *match + 1;
  }
  for (; next < before.calls.size(); ++next) changed(before.calls[next], nullptr);
}

std::vector<SDL_Rect> DrawList::Changes(const DrawList& before, PixelSize size, size_t count,
                                        size_t redrawnFrom) const {
  ChangeGrid grid(size);
  Match(before, count, [&](const Call& call, const size_t*) { grid.Mark(call.bounds); });
  return WithWholeStretches(grid.Rectangles(), size, redrawnFrom, count);
}

size_t DrawList::BestBack(const DrawList& before) const {
  std::vector<uint8_t> isChanged(calls.size());
  Match(before, SIZE_MAX, [&](const Call&, const size_t* index) {
    if (index) isChanged[*index] = 1;
  });
  // What a still call saves each frame, and what a changing one costs, since what lies beneath it is drawn again.
  int64_t score = 0, best = 0;
  size_t bestCount = 0;
  for (size_t i = 0; i < calls.size(); ++i) {
    const int64_t area = static_cast<int64_t>(calls[i].bounds.w) * calls[i].bounds.h;
    score += isChanged[i] ? -ChangeCost * area : area;
    if (score > best) {
      best = score;
      bestCount = i + 1;
    }
  }
  return bestCount;
}

// SDL's software renderer samples a stretched or turned picture from where its clipped part begins, so one that is
// drawn again in part would not match the rest of it by a pixel. Each that is touched is drawn whole, inside one area.
std::vector<SDL_Rect> DrawList::WithWholeStretches(std::vector<SDL_Rect> areas, PixelSize size, size_t first,
                                                   size_t end) const {
  // Only the whole screen needs no growing: a changed strip as wide as the screen still leaves stretches cut elsewhere.
  if (areas.empty() || (areas[0].w == size.x && areas[0].h == size.y)) return areas;
  std::vector<SDL_Rect> stretches;
  for (size_t i = first; i < std::min(end, calls.size()); ++i) {
    const Call& call = calls[i];
    const bool isStretched = call.kind == Kind::Triangles ||
                             (call.kind == Kind::Copy && (call.copy.angle != 0 || call.copy.flip != SDL_FLIP_NONE ||
                                                          call.copy.source.w != static_cast<int>(call.copy.target.w) ||
                                                          call.copy.source.h != static_cast<int>(call.copy.target.h)));
    if (isStretched && !IsEmpty(call.bounds)) stretches.push_back(call.bounds);
  }
  for (bool isGrowing = true; isGrowing;) {
    isGrowing = false;
    for (SDL_Rect& area : areas) {
      for (const SDL_Rect& stretch : stretches) {
        if (!SDL_HasIntersection(&area, &stretch) || Intersection(area, stretch) == stretch) continue;
        SDL_UnionRect(&area, &stretch, &area);
        isGrowing = true;
      }
    }
    // Areas stay apart, so that no pixel is drawn twice.
    for (size_t i = 0; i < areas.size(); ++i) {
      for (size_t j = i + 1; j < areas.size();) {
        if (SDL_HasIntersection(&areas[i], &areas[j])) {
          SDL_UnionRect(&areas[i], &areas[j], &areas[i]);
          areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(j));
          isGrowing = true;
        } else {
          ++j;
        }
      }
    }
  }
  for (SDL_Rect& area : areas) area = Intersection(area, {0, 0, size.x, size.y});
  return areas;
}

void DrawList::DropHidden() {
  // What each opaque upright picture surely covers: the pixels wholly inside its target and its clip, less one for
  // the rounding of its edges.
  std::vector<SDL_Rect> covers;
  std::vector<uint8_t> isHidden(calls.size());
  for (size_t i = calls.size(); i-- > 0;) {
    const Call& call = calls[i];
    isHidden[i] = std::ranges::any_of(
        covers, [&](const SDL_Rect& cover) { return Intersection(call.bounds, cover) == call.bounds; });
    if (isHidden[i] || call.kind != Kind::Copy || call.blend != SDL_BLENDMODE_NONE || call.copy.angle != 0 ||
        call.copy.flip != SDL_FLIP_NONE) {
      continue;
    }
    const SDL_FRect& to = call.copy.target;
    const int left = static_cast<int>(std::ceil(to.x)) + 1, top = static_cast<int>(std::ceil(to.y)) + 1;
    const int right = static_cast<int>(std::floor(to.x + to.w)) - 1,
              bottom = static_cast<int>(std::floor(to.y + to.h)) - 1;
    const SDL_Rect cover = Intersection({left, top, right - left, bottom - top}, call.clip);
    if (cover.w >= LeastCover && cover.h >= LeastCover) covers.push_back(cover);
  }
  size_t kept = 0;
  for (size_t i = 0; i < calls.size(); ++i) {
    if (!isHidden[i]) calls[kept++] = calls[i];
  }
  calls.resize(kept);
}

size_t DrawList::CommonStart(const DrawList& other) const {
  size_t count = 0;
  while (count < calls.size() && count < other.calls.size() && IsSame(calls[count], other, other.calls[count])) ++count;
  return count;
}

DrawList DrawList::Start(size_t count) const {
  DrawList start;
  start.calls.assign(calls.begin(), calls.begin() + static_cast<std::ptrdiff_t>(std::min(count, calls.size())));
  start.vertices = vertices;
  return start;
}

void DrawList::Issue(SDL_Renderer& renderer, size_t first, size_t end) const {
  for (size_t i = first; i < std::min(end, calls.size()); ++i) IssueCall(renderer, calls[i], calls[i].clip);
}

size_t DrawList::Issue(SDL_Renderer& renderer, const SDL_Rect& area, size_t first, size_t end) const {
  size_t issued = 0;
  for (size_t i = first; i < std::min(end, calls.size()); ++i) {
    const Call& call = calls[i];
    if (!SDL_HasIntersection(&call.bounds, &area)) continue;
    const SDL_Rect clip = Intersection(call.clip, area);
    if (IsEmpty(clip)) continue;
    IssueCall(renderer, call, clip);
    ++issued;
  }
  return issued;
}

void DrawList::IssueCall(SDL_Renderer& renderer, const Call& call, const SDL_Rect& clip) const {
  SDL_Rect current;
  SDL_RenderGetClipRect(&renderer, &current);
  if (!(current == clip)) SDL_RenderSetClipRect(&renderer, &clip);
  const Pixel color = call.color;
  SDL_Texture* texture = call.copy.texture;
  switch (call.kind) {
    case Kind::Fill:
      SDL_SetRenderDrawBlendMode(&renderer, call.blend);
      SDL_SetRenderDrawColor(&renderer, color.r, color.g, color.b, color.a);
      SDL_RenderFillRect(&renderer, &call.fill);
      break;
    case Kind::Copy:
      SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
      SDL_SetTextureAlphaMod(texture, color.a);
      SDL_SetTextureBlendMode(texture, call.blend);
      if (call.copy.angle == 0 && call.copy.flip == SDL_FLIP_NONE) {
        SDL_RenderCopyF(&renderer, texture, &call.copy.source, &call.copy.target);
      } else {
        SDL_RenderCopyExF(&renderer, texture, &call.copy.source, &call.copy.target, call.copy.angle, nullptr,
                          call.copy.flip);
      }
      break;
    case Kind::Triangles:
      SDL_SetTextureBlendMode(texture, call.blend);
      SDL_RenderGeometry(&renderer, texture, vertices.data() + call.firstVertex, static_cast<int>(call.vertexCount),
                         nullptr, 0);
      break;
  }
}

}  // namespace drophop
