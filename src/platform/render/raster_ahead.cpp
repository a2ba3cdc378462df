#include "platform/render/raster_ahead.h"

#include "platform/render/raster.h"

namespace drophop {
namespace {

// Few enough to leave the game and the renderer their cores.
constexpr int Workers = 3;

size_t Bytes(PixelSize size) { return static_cast<size_t>(size.x) * static_cast<size_t>(size.y) * 4; }

}  // namespace

RasterAhead::RasterAhead() {
  for (int i = 0; i < Workers; ++i) workers.emplace_back([this](const std::stop_token& stop) { Work(stop); });
}

RasterAhead::~RasterAhead() {
  for (std::jthread& worker : workers) worker.request_stop();
  wake.notify_all();
}

void RasterAhead::Ask(Sprite sprite, PixelSize size, bool grey, uint64_t forMask) {
  if (!Suits(sprite)) return;
  const std::scoped_lock lock(mutex);
  if (!asked.emplace(&sprite.GetSource(), size.x, size.y, grey, forMask).second) return;
  queued.push_back({sprite, size, grey, forMask, {}});
  heldBytes += Bytes(size);
  wake.notify_one();
}

std::optional<RasterAhead::Done> RasterAhead::TakeDone() {
  const std::scoped_lock lock(mutex);
  if (done.empty()) return std::nullopt;
  Done picture = std::move(done.front());
  done.pop_front();
  heldBytes -= Bytes(picture.size);
  // From now on the cache holds it, for as long as it does.
  asked.erase(Key{&picture.sprite.GetSource(), picture.size.x, picture.size.y, picture.grey, picture.forMask});
  return picture;
}

size_t RasterAhead::HeldBytes() const {
  const std::scoped_lock lock(mutex);
  return heldBytes;
}

void RasterAhead::Forget() {
  const std::scoped_lock lock(mutex);
  asked.clear();
  for (const Done& picture : queued) heldBytes -= Bytes(picture.size);
  queued.clear();
}

void RasterAhead::Work(const std::stop_token& stop) {
  std::unique_lock lock(mutex);
  while (wake.wait(lock, stop, [this] { return !queued.empty(); })) {
    Done picture = std::move(queued.front());
    queued.pop_front();
    lock.unlock();
    // A picture that fails here is left to the drawing thread, which reports it.
    try {
      picture.bitmap = RasteriseSprite(picture.sprite.GetSource(), picture.size);
      if (picture.grey) picture.bitmap.TurnGrey();
    } catch (const std::exception&) {
      picture.bitmap = {};
    }
    lock.lock();
    done.push_back(std::move(picture));
  }
}

}  // namespace drophop
