#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <set>
#include <thread>
#include <tuple>
#include <vector>

#include "platform/render/bitmap.h"
#include "platform/render/sprite.h"

namespace drophop {

// Rasterises pictures on threads of its own, ahead of the frame that first shows them, so that a page opens without
// a jolt. Only documents go there: symbols need the fonts, which belong to the drawing thread.
class RasterAhead {
 public:
  RasterAhead();
  ~RasterAhead();
  RasterAhead(const RasterAhead&) = delete;
  RasterAhead& operator=(const RasterAhead&) = delete;

  static bool Suits(Sprite sprite) { return sprite && !sprite.GetSource().svg.empty(); }

  // Queues the picture, unless it is queued or done already. `forMask` names the mask that is to cut it, or is 0.
  void Ask(Sprite sprite, PixelSize size, bool grey, uint64_t forMask = 0);
  // A picture that is done, with what it was asked for, or nothing.
  struct Done {
    Sprite sprite;
    PixelSize size;
    bool grey;
    uint64_t forMask;
    Bitmap bitmap;
  };
  std::optional<Done> TakeDone();
  // The bytes of the pictures that are queued or done and not yet taken.
  size_t HeldBytes() const;
  // Forgets what has been asked, for when the pictures that were made from it are gone.
  void Forget();

 private:
  using Key = std::tuple<const Sprite::Source*, int, int, bool, uint64_t>;
  void Work(const std::stop_token& stop);

  mutable std::mutex mutex;
  std::condition_variable_any wake;
  std::deque<Done> queued;
  std::deque<Done> done;
  std::set<Key> asked;
  size_t heldBytes = 0;
  std::vector<std::jthread> workers;
};

}  // namespace drophop
