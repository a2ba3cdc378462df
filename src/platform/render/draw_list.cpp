/*
 * Records a frame's draw calls, each with the clip then in force, the window pixels it may touch
 * and a hash of its content. Two lists are compared through those hashes, and what differs becomes
 * rectangles to redraw or a score for how many first calls to keep as a back layer. A list is then
 * either issued to an SDL renderer or painted by the CPU into memory. `SetClip` must come before
 * the calls it is to govern, and `SeePixels` before `Paint`, which skips pictures whose pixels it
 * was not given.
 */
#include "platform/render/draw_list.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "platform/render/blend_pixels.h"
#include "platform/render/turn_pixels.h"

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
// In `BestBack`, one changed call outweighs the saving of three still ones of its size.
constexpr int64_t ChangeCost = 3;

// The result depends on the order of the values. Equal hashes only suggest equal calls; `IsSame`
// compares the fields themselves.
uint64_t Mix(uint64_t hash, uint64_t value) {
  hash ^= value + 0x9E3779B97F4A7C15ull + (hash << 6) + (hash >> 2);
  return hash * 0xFF51AFD7ED558CCDull;
}

template <class T>
uint64_t MixBytes(uint64_t hash, const T& value) {
  // The value is hashed by its bytes, so `T` must have no padding, whose content could differ
  // between equal values.
  static_assert(sizeof(T) % 4 == 0);
  std::array<uint32_t, sizeof(T) / 4> words{};
  std::memcpy(words.data(), &value, sizeof(T));
  for (const uint32_t word : words) hash = Mix(hash, word);
  return hash;
}

bool operator==(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

uint32_t Argb(Pixel pixel) {
  return static_cast<uint32_t>(pixel.a) << 24 | static_cast<uint32_t>(pixel.r) << 16 |
         static_cast<uint32_t>(pixel.g) << 8 | pixel.b;
}

// Modes other than none and add are all painted as `Over`.
Blend ToBlend(SDL_BlendMode mode) {
  return mode == SDL_BLENDMODE_NONE ? Blend::Replace : mode == SDL_BLENDMODE_ADD ? Blend::Add : Blend::Over;
}

// From window pixels to those of the copy's source, counted from its corner: the target turned about its centre,
// with the source mirrored in it first, as the renderers draw it.
Affine ToSource(const DrawList::Copy& copy) {
  const SDL_FRect& to = copy.target;
  const double turn = copy.angle * M_PI / 180;
  const auto cos = static_cast<float>(std::cos(turn)), sin = static_cast<float>(std::sin(turn));
  // Source pixels per window pixel. A source 32 wide in a target 64 wide gives 0.5, and mirroring
  // makes it -0.5, so that walking right in the window walks left in the source.
  const float across = static_cast<float>(copy.source.w) / to.w * ((copy.flip & SDL_FLIP_HORIZONTAL) ? -1.f : 1.f);
  const float down = static_cast<float>(copy.source.h) / to.h * ((copy.flip & SDL_FLIP_VERTICAL) ? -1.f : 1.f);
  Affine map{{cos * across, -sin * down}, {sin * across, cos * down}, {0, 0}};
  const Vec2 centre{to.x + to.w / 2, to.y + to.h / 2};
  // This pins the target's centre to the source's middle. With the 0.5 above and a target from x
  // 100 to 164, the origin is 16 - 66 = -50, so x 100 falls on source 0 and x 164 on 32.
  map.origin = Vec2(copy.source.w, copy.source.h) / 2.f - map.xAxis * centre.x - map.yAxis * centre.y;
  return map;
}

// How far `point` lies to the side of the edge from `from` to `to`, in twice the area of their triangle.
float Side(const SDL_FPoint& from, const SDL_FPoint& to, Vec2 point) {
  // With y running down, the right-hand side of the edge is positive: from (0, 0) to (10, 0), the
  // point (0, 5) gives 50.
  return (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
}

// Rounds outwards to whole pixels before adding the margin: from 10.2 to 20.5 with a margin of 1
// gives x 9 and a width of 13.
SDL_Rect Around(float left, float top, float right, float bottom, int margin) {
  const int x = static_cast<int>(std::floor(left)) - margin;
  const int y = static_cast<int>(std::floor(top)) - margin;
  return {x, y, static_cast<int>(std::ceil(right)) + margin - x, static_cast<int>(std::ceil(bottom)) + margin - y};
}

// Every empty result is the same zero rectangle, so empty ones compare equal. `DropHidden` relies
// on it: a call with empty bounds counts as hidden as soon as there is any cover.
SDL_Rect Intersection(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect both{0, 0, 0, 0};
  return SDL_IntersectRect(&a, &b, &both) ? both : SDL_Rect{0, 0, 0, 0};
}

bool IsEmpty(const SDL_Rect& rect) { return rect.w <= 0 || rect.h <= 0; }

// Squares of the window, marked where it changed, and read back as a few rectangles.
class ChangeGrid {
 public:
  // Both counts round up, so a part square at the right or lower edge has its own mark: a window
  // 100 wide has 7 columns.
  explicit ChangeGrid(PixelSize size)
      : size(size),
        columns((size.x + Tile - 1) / Tile),
        marks(static_cast<size_t>(columns * ((size.y + Tile - 1) / Tile))) {}

  void Mark(const SDL_Rect& rect) {
    const SDL_Rect seen = Intersection(rect, {0, 0, size.x, size.y});
    if (IsEmpty(seen)) return;
    for (int row = seen.y / Tile; row <= (seen.y + seen.h - 1) / Tile; ++row) {
      for (int column = seen.x / Tile; column <= (seen.x + seen.w - 1) / Tile; ++column) {
        // The old mark is looked at as the new one is set, so a square touched by several calls is
        // counted once.
        marked += std::exchange(marks[static_cast<size_t>(row * columns + column)], 1) == 0;
      }
    }
  }

  // Runs of marked squares in a row, joined with the same run in the rows below.
  std::vector<SDL_Rect> Rectangles() const {
    // Above the share the whole window is answered: of 100 squares, 61 marked are enough.
    if (marked == 0) return {};
    if (static_cast<float>(marked) > MostChangedShare * static_cast<float>(marks.size()))
      return {{0, 0, size.x, size.y}};
    std::vector<SDL_Rect> rects;
    // Indices into `rects` of the rectangles that reach down to the row above and to the present
    // row. They are indices because `rects` may move its elements as it grows.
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
        // Only a run with the same left edge and width extends a rectangle; any other starts its
        // own, so no two overlap. Squares 2 to 4 marked in two rows become one rectangle at x 32,
        // 48 wide and 32 high.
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
      // A rectangle that the present row did not extend drops out here and can grow no more.
      std::swap(open, stillOpen);
    }
    // Runs are measured in whole squares and may reach past the window: in one 100 wide, the last
    // square ends at 112.
    for (SDL_Rect& rect : rects) rect = Intersection(rect, {0, 0, size.x, size.y});
    return rects;
  }

 private:
  PixelSize size;
  // Must stay declared before `marks`, whose size is worked out from it in the constructor.
  int columns;
  std::vector<uint8_t> marks;
  size_t marked = 0;
};

}  // namespace

// Both go together, since calls refer to their vertices by index. The clip stays as it was last
// set.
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
    // Half the width and height of the upright box around the turned target. A target 40 by 20
    // turned by 90 degrees reaches about 10 sideways and 20 up and down. The absolute values make
    // this hold for every angle.
    const float reachX = (to.w * cos + to.h * sin) / 2, reachY = (to.w * sin + to.h * cos) / 2;
    const float middleX = to.x + to.w / 2, middleY = to.y + to.h / 2;
    bounds = Around(middleX - reachX, middleY - reachY, middleX + reachX, middleY + reachY, RotationMargin);
  }
  Push({.kind = Kind::Copy, .blend = blend, .color = color, .copy = copy, .fill = {}, .clip = clip, .bounds = bounds});
}

// A fill has whole-pixel edges and no filtering, so its bounds need no margin.
void DrawList::AddFill(const SDL_Rect& area, Pixel color, SDL_BlendMode blend) {
  Push({.kind = Kind::Fill, .blend = blend, .color = color, .copy = {}, .fill = area, .clip = clip, .bounds = area});
}

void DrawList::AddTriangles(SDL_Texture* texture, uint64_t picture, std::span<const SDL_Vertex> added,
                            SDL_BlendMode blend) {
  if (added.empty()) return;
  float left = added[0].position.x, right = left, top = added[0].position.y, bottom = top;
  // The vertices are hashed by content because their place in `vertices` may differ from frame to
  // frame though the drawing is the same.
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
  // This must follow the making of the call, which takes the old size of `vertices` as its first
  // index.
  vertices.insert(vertices.end(), added.begin(), added.end());
  Push(call);
}

void DrawList::Push(Call call) {
  // Pixels outside the clip cannot change, so they are kept out of all later comparisons and area
  // counts.
  call.bounds = Intersection(call.bounds, call.clip);
  // Triangles arrive with the hash of their vertices, the other kinds with 0, and the remaining
  // fields are mixed in on top.
  uint64_t hash = Mix(call.hash, static_cast<uint64_t>(call.kind) | static_cast<uint64_t>(call.blend) << 8);
  hash = Mix(hash, Argb(call.color));
  // The picture's number goes in and the texture's pointer does not, so new pixels in the same
  // texture make a different call.
  hash = Mix(hash, call.copy.picture);
  hash = MixBytes(hash, call.copy.source);
  hash = MixBytes(hash, call.copy.target);
  hash = Mix(hash, std::bit_cast<uint64_t>(call.copy.angle) ^ static_cast<uint64_t>(call.copy.flip) << 3);
  hash = MixBytes(hash, call.fill);
  // The clip counts as content too: the same picture under another clip shows other pixels.
  call.hash = MixBytes(hash, call.clip);
  calls.push_back(call);
}

// The hash is compared first, as the cheapest way to tell most different calls apart; the fields
// then settle it, since hashes can collide. Targets are compared bit by bit, in keeping with how
// they were hashed.
bool DrawList::IsSame(const Call& call, const DrawList& other, const Call& otherCall) const {
  const Copy &a = call.copy, &b = otherCall.copy;
  const bool isSame = call.hash == otherCall.hash && call.kind == otherCall.kind && call.blend == otherCall.blend &&
                      call.color == otherCall.color && a.picture == b.picture && a.source == b.source &&
                      std::memcmp(&a.target, &b.target, sizeof a.target) == 0 && a.angle == b.angle &&
                      a.flip == b.flip && call.fill == otherCall.fill && call.clip == otherCall.clip &&
                      call.vertexCount == otherCall.vertexCount;
  // The vertex counts are known to be equal by now, so reading as many from the other list stays
  // within its call.
  return isSame &&
         std::equal(vertices.begin() + call.firstVertex, vertices.begin() + call.firstVertex + call.vertexCount,
                    other.vertices.begin() + otherCall.firstVertex,
                    [](const SDL_Vertex& x, const SDL_Vertex& y) { return std::memcmp(&x, &y, sizeof x) == 0; });
}

// Walks this list once and pairs each call with the earliest equal one in `before` that lies after
// the last pair. With A B C D before and A C X D now, B and X are reported. With A B before and B
// A now, B is paired and A is reported from both lists. Calls of this list from `count` on are not
// looked at, while all of `before` is.
template <class Changed>
void DrawList::Match(const DrawList& before, size_t count, Changed changed) const {
  // Calls are entered in order, so each list of indices ascends, which the binary search below
  // needs. Repeated equal calls share one list.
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
    // Calls of `before` that the pair skips over can no longer be paired, so they are reported,
    // without an index.
    for (; next < *match; ++next) changed(before.calls[next], nullptr);
    next = *match + 1;
  }
  for (; next < before.calls.size(); ++next) changed(before.calls[next], nullptr);
}

std::vector<SDL_Rect> DrawList::Changes(const DrawList& before, PixelSize size, size_t count) const {
  ChangeGrid grid(size);
  // Old and new calls are marked alike, so a picture that moved marks both the place it left and
  // the one it reached.
  Match(before, count, [&](const Call& call, const size_t*) { grid.Mark(call.bounds); });
  return grid.Rectangles();
}

size_t DrawList::BestBack(const DrawList& before) const {
  std::vector<uint8_t> isChanged(calls.size());
  // Calls that are only in `before` come without an index and have no place in this list to mark.
  Match(before, SIZE_MAX, [&](const Call&, const size_t* index) {
    if (index) isChanged[*index] = 1;
  });
  // What a still call saves each frame, and what a changing one costs, since what lies beneath it is drawn again.
  int64_t score = 0, best = 0;
  size_t bestCount = 0;
  for (size_t i = 0; i < calls.size(); ++i) {
    const int64_t area = static_cast<int64_t>(calls[i].bounds.w) * calls[i].bounds.h;
    // The score runs along the list and its highest point is kept. Still 1000, changed 100, still
    // 500 and changed 300 give 1000, 700, 1200 and 300, so the first three calls are best. On a
    // tie the shorter start wins, and 0 is answered if the score never rises above zero.
    score += isChanged[i] ? -ChangeCost * area : area;
    if (score > best) {
      best = score;
      bestCount = i + 1;
    }
  }
  return bestCount;
}

void DrawList::DropHidden() {
  // What each opaque upright picture surely covers: the pixels wholly inside its target and its clip, less one for
  // the rounding of its edges.
  std::vector<SDL_Rect> covers;
  std::vector<uint8_t> isHidden(calls.size());
  // Going from last to first means that `covers` holds only pictures drawn later than the call
  // being tested.
  for (size_t i = calls.size(); i-- > 0;) {
    const Call& call = calls[i];
    // One cover must hold the whole call; two that hide it only between them do not count.
    isHidden[i] = std::ranges::any_of(
        covers, [&](const SDL_Rect& cover) { return Intersection(call.bounds, cover) == call.bounds; });
    // A hidden picture adds no cover, since its own would lie within the one that hides it.
    if (isHidden[i] || call.kind != Kind::Copy || call.blend != SDL_BLENDMODE_NONE || call.copy.angle != 0 ||
        call.copy.flip != SDL_FLIP_NONE) {
      continue;
    }
    const SDL_FRect& to = call.copy.target;
    // A target from 10 to 110 surely covers pixels 11 to 108. If the target is too small for that,
    // the width or height comes out at zero or less, the intersection is empty, and the size test
    // below turns it away.
    const int left = static_cast<int>(std::ceil(to.x)) + 1, top = static_cast<int>(std::ceil(to.y)) + 1;
    const int right = static_cast<int>(std::floor(to.x + to.w)) - 1,
              bottom = static_cast<int>(std::floor(to.y + to.h)) - 1;
    const SDL_Rect cover = Intersection({left, top, right - left, bottom - top}, call.clip);
    if (cover.w >= LeastCover && cover.h >= LeastCover) covers.push_back(cover);
  }
  // The kept calls move up in order. Vertices of dropped calls stay, so the indices in the others
  // remain right.
  size_t kept = 0;
  for (size_t i = 0; i < calls.size(); ++i) {
    if (!isHidden[i]) calls[kept++] = calls[i];
  }
  calls.resize(kept);
}

// Unlike `Match`, this stops at the first difference and looks for no pairs beyond it.
size_t DrawList::CommonStart(const DrawList& other) const {
  size_t count = 0;
  while (count < calls.size() && count < other.calls.size() && IsSame(calls[count], other, other.calls[count])) ++count;
  return count;
}

DrawList DrawList::Start(size_t count) const {
  DrawList start;
  start.calls.assign(calls.begin(), calls.begin() + static_cast<std::ptrdiff_t>(std::min(count, calls.size())));
  // All vertices are copied, even those of calls left out, so that the copied calls' indices still
  // fit. The new list has an empty clip until `SetClip` is called on it.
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
    // Narrowing the clip and leaving the target whole keeps the picture's scaling and sampling as
    // in a full draw.
    const SDL_Rect clip = Intersection(call.clip, area);
    if (IsEmpty(clip)) continue;
    IssueCall(renderer, call, clip);
    ++issued;
  }
  return issued;
}

// Fills have no texture and are passed over; the others come in the order of their first use.
std::vector<SDL_Texture*> DrawList::Textures() const {
  std::vector<SDL_Texture*> textures;
  std::unordered_set<SDL_Texture*> seen;
  for (const Call& call : calls) {
    if (call.copy.texture && seen.insert(call.copy.texture).second) textures.push_back(call.copy.texture);
  }
  return textures;
}

// Only the pointers are kept, so the pixels must stay in place until painting is done.
void DrawList::SeePixels(const std::function<Pixels(SDL_Texture*)>& see) {
  for (Call& call : calls) call.pixels = call.copy.texture ? see(call.copy.texture) : Pixels{};
}

size_t DrawList::Paint(const Canvas& canvas, const SDL_Rect& area, std::vector<uint32_t>& scratch) const {
  size_t painted = 0;
  for (const Call& call : calls) {
    if (!SDL_HasIntersection(&call.bounds, &area)) continue;
    // Cutting to the bounds as well keeps painting within the pixels that the comparison counts as
    // touched, and limits how much is sampled.
    const SDL_Rect clip = Intersection(Intersection(call.clip, area), call.bounds);
    if (IsEmpty(clip)) continue;
    ++painted;
    switch (call.kind) {
      case Kind::Fill: {
        const SDL_Rect filled = Intersection(call.fill, clip);
        for (int y = filled.y; y < filled.y + filled.h; ++y) {
          FillPixels(canvas.pixels + static_cast<ptrdiff_t>(y) * canvas.pitch + filled.x, filled.w, Argb(call.color),
                     ToBlend(call.blend));
        }
        break;
      }
      case Kind::Copy: PaintCopy(call, canvas, clip, scratch); break;
      case Kind::Triangles: PaintTriangles(call, canvas, clip, scratch); break;
    }
  }
  return painted;
}

// Uses the same test of bounds as `Paint`, without painting anything.
size_t DrawList::Touching(const SDL_Rect& area) const {
  return static_cast<size_t>(
      std::ranges::count_if(calls, [&](const Call& call) { return SDL_HasIntersection(&call.bounds, &area); }));
}

void DrawList::PaintCopy(const Call& call, const Canvas& canvas, const SDL_Rect& clip,
                         std::vector<uint32_t>& scratch) const {
  const Copy& copy = call.copy;
  const Pixels& from = call.pixels;
  if (!from.pixels) return;
  const SDL_FRect& to = copy.target;
  const uint32_t tint = Argb(call.color);
  const Blend blend = ToBlend(call.blend);
  const auto row = [&](int y) { return canvas.pixels + static_cast<ptrdiff_t>(y) * canvas.pitch; };

  // A picture at its own size on whole pixels is laid as it is.
  const bool isAsItIs = copy.angle == 0 && copy.flip == SDL_FLIP_NONE && to.w == static_cast<float>(copy.source.w) &&
                        to.h == static_cast<float>(copy.source.h) && to.x == std::floor(to.x) &&
                        to.y == std::floor(to.y);
  if (isAsItIs) {
    // The target's corner is already whole here, so the casts lose nothing.
    const SDL_Rect placed{static_cast<int>(to.x), static_cast<int>(to.y), copy.source.w, copy.source.h};
    const SDL_Rect laid = Intersection(placed, clip);
    for (int y = laid.y; y < laid.y + laid.h; ++y) {
      // Steps into the source by as much as the clip cut off: with source x 32, a target at 100
      // and a clip starting at 110, reading starts at 42.
      const uint32_t* source = from.pixels + static_cast<ptrdiff_t>(copy.source.y + y - placed.y) * from.pitch +
                               copy.source.x + laid.x - placed.x;
      BlendPixels(row(y) + laid.x, source, laid.w, tint, blend);
    }
    return;
  }
  // Room for just the clipped part, packed with no gap between rows, so the clip's width is also
  // the pitch.
  scratch.resize(static_cast<size_t>(clip.w) * static_cast<size_t>(clip.h));
  TurnPixels(from.pixels, from.pitch, {copy.source.x, copy.source.y, copy.source.w, copy.source.h}, ToSource(copy),
             0xFFFFFFFF, {clip.x, clip.y, clip.w, clip.h}, scratch.data(), clip.w);
  // What lies outside the picture is sampled clear, which only a blend leaves as it was.
  const Blend laid = blend == Blend::Replace ? Blend::Over : blend;
  for (int y = 0; y < clip.h; ++y) {
    BlendPixels(row(clip.y + y) + clip.x, scratch.data() + static_cast<ptrdiff_t>(y) * clip.w, clip.w, tint, laid);
  }
}

void DrawList::PaintTriangles(const Call& call, const Canvas& canvas, const SDL_Rect& clip,
                              std::vector<uint32_t>& scratch) const {
  const Pixels& from = call.pixels;
  if (!from.pixels) return;
  const Blend blend = ToBlend(call.blend);
  // Vertices left over after the last full three are ignored: 7 make two triangles.
  for (uint32_t first = call.firstVertex; first + 3 <= call.firstVertex + call.vertexCount; first += 3) {
    std::array<const SDL_Vertex*, 3> corner{&vertices[first], &vertices[first + 1], &vertices[first + 2]};
    const float area =
        Side(corner[0]->position, corner[1]->position, Vec2(corner[2]->position.x, corner[2]->position.y));
    // Corners on one line enclose no pixels, and the determinant below would be zero.
    if (area == 0) continue;
    // After this every triangle runs the same way round, so its inside is on the positive side of
    // all three edges.
    if (area < 0) std::swap(corner[1], corner[2]);
    const SDL_FPoint &a = corner[0]->position, &b = corner[1]->position, &c = corner[2]->position;

    // The texture's pixels are an affine map of the window's across a triangle.
    const auto texel = [&](const SDL_Vertex& vertex) {
      return Vec2(vertex.tex_coord.x * static_cast<float>(from.size.x),
                  vertex.tex_coord.y * static_cast<float>(from.size.y));
    };
    const Vec2 edgeB{b.x - a.x, b.y - a.y}, edgeC{c.x - a.x, c.y - a.y};
    const Vec2 texelB = texel(*corner[1]) - texel(*corner[0]), texelC = texel(*corner[2]) - texel(*corner[0]);
    // The same value as `Side` of the three corners in their present order, so it is above zero
    // here.
    const float determinant = edgeB.x * edgeC.y - edgeB.y * edgeC.x;
    Affine toSource;
    // Solves for the map that takes both window edges to their texel edges. With edges (10, 0) and
    // (0, 10) and texel edges (20, 0) and (0, 20), the determinant is 100 and the axes are (2, 0)
    // and (0, 2).
    toSource.xAxis = (texelB * edgeC.y - texelC * edgeB.y) / determinant;
    toSource.yAxis = (texelC * edgeB.x - texelB * edgeC.x) / determinant;
    toSource.origin = texel(*corner[0]) - toSource.xAxis * a.x - toSource.yAxis * a.y;
    // One colour serves the whole triangle, that of its first corner, which the swap above leaves
    // in place.
    const SDL_Color& color = corner[0]->color;
    const uint32_t tint = Argb({.b = color.b, .g = color.g, .r = color.r, .a = color.a});

    // A pixel is the triangle's when its centre is inside, or on a left or upper edge, so that triangles which share
    // an edge never both paint a pixel.
    const auto inside = [](const SDL_FPoint& from, const SDL_FPoint& to, Vec2 point) {
      // Two neighbours walk their shared edge in opposite directions, since all triangles run the
      // same way round, so a centre exactly on it passes this tie rule for just one of them.
      const float side = Side(from, to, point);
      return side > 0 || (side == 0 && (to.y > from.y || (to.y == from.y && to.x < from.x)));
    };
    const SDL_Rect around = Intersection(Around(std::min({a.x, b.x, c.x}), std::min({a.y, b.y, c.y}),
                                                std::max({a.x, b.x, c.x}), std::max({a.y, b.y, c.y}), 0),
                                         clip);
    scratch.resize(static_cast<size_t>(std::max(around.w, 0)));
    for (int y = around.y; y < around.y + around.h; ++y) {
      // Starts as an inside-out span, so a row without a pixel inside ends with `left` not below
      // `right`. As a triangle is convex, its pixels in a row form one run, and the two ends
      // describe it.
      int left = around.x + around.w, right = around.x;
      for (int x = around.x; x < around.x + around.w; ++x) {
        const Vec2 centre{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
        if (inside(a, b, centre) && inside(b, c, centre) && inside(c, a, centre)) {
          left = std::min(left, x);
          right = x + 1;
        }
      }
      if (left >= right) continue;
      TurnPixels(from.pixels, from.pitch, {0, 0, from.size.x, from.size.y}, toSource, 0xFFFFFFFF,
                 {left, y, right - left, 1}, scratch.data(), right - left);
      BlendPixels(canvas.pixels + static_cast<ptrdiff_t>(y) * canvas.pitch + left, scratch.data(), right - left, tint,
                  blend);
    }
  }
}

void DrawList::IssueCall(SDL_Renderer& renderer, const Call& call, const SDL_Rect& clip) const {
  SDL_Rect current;
  SDL_RenderGetClipRect(&renderer, &current);
  // The clip is set only where it differs, and the last one stays on the renderer after the call.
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
      // Colour, alpha and blend mode are kept by the texture, and calls that share one may want
      // different values, so they are set before every copy.
      SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
      SDL_SetTextureAlphaMod(texture, color.a);
      SDL_SetTextureBlendMode(texture, call.blend);
      if (call.copy.angle == 0 && call.copy.flip == SDL_FLIP_NONE) {
        SDL_RenderCopyF(&renderer, texture, &call.copy.source, &call.copy.target);
      } else {
        // A null centre makes SDL turn the picture about the target's middle, as `Add` and
        // `ToSource` assume.
        SDL_RenderCopyExF(&renderer, texture, &call.copy.source, &call.copy.target, call.copy.angle, nullptr,
                          call.copy.flip);
      }
      break;
    case Kind::Triangles:
      SDL_SetTextureBlendMode(texture, call.blend);
      // The colours come with the vertices, and without indices SDL takes these three at a time in
      // order.
      SDL_RenderGeometry(&renderer, texture, vertices.data() + call.firstVertex, static_cast<int>(call.vertexCount),
                         nullptr, 0);
      break;
  }
}

}  // namespace drophop
