/*
 * Owns playables and moves them on by one tick per Advance. Kill only marks; the sweep at the end
 * of Advance frees what is dead and closes the gaps that Take leaves.
 */
#include "platform/tween/tween_player.h"

#include <algorithm>

#include "platform/core/error.h"
#include "platform/scene/scene_local.h"
#include "platform/scene/time.h"

namespace drophop {

TweenPlayer& TweenPlayer::Current() {
  static SceneLocal<TweenPlayer> player;
  return *player;
}

Tween TweenPlayer::Add(std::unique_ptr<Playable> playable) {
  return Tween(*playables.emplace_back(std::move(playable)));
}

// The playable must still be in the list, since the search result is used unchecked. Moving it out
// leaves a null slot, which the loops here skip.
std::unique_ptr<Playable> TweenPlayer::Take(const Playable& playable) {
  return std::move(*std::find_if(playables.rbegin(), playables.rend(),
                                 [&](const auto& candidate) { return candidate.get() == &playable; }));
}

void TweenPlayer::Kill(const Tracked& target) {
  for (const auto& playable : playables) {
    if (playable && playable->target == target.Id()) playable->isKilled = true;
  }
}

void TweenPlayer::Advance() {
  // Fixed before the loop, so a tween that a callback adds first moves in the next Advance.
  // Indexing, unlike an iterator, survives the growth of the vector.
  const size_t count = playables.size();
  for (size_t i = 0; i < count; ++i) {
    Playable* playable = playables[i].get();
    if (!playable || playable->isPaused || playable->IsDead()) continue;
    playable->isLocked = true;
    playable->clock += static_cast<double>(playable->timeScale) / TicksPerSecond;
    bool hasMoved = false;
    Guarded([&] {
      playable->Seek(playable->clock, 0);
      hasMoved = true;
    });
    // A Seek that did not finish leaves `hasMoved` false, and its playable is dropped rather than
    // tried again every tick.
    if (playable->isComplete || !hasMoved) playable->isKilled = true;
  }

  // What a callback holds may start tweens as it is freed, so each leaves the list before it goes.
  for (size_t i = 0; i < playables.size(); ++i) {
    if (playables[i] && playables[i]->IsDead()) std::exchange(playables[i], nullptr);
  }
  std::erase(playables, nullptr);
}

void TweenPlayer::Clear() {
  while (!playables.empty()) std::exchange(playables, {});
}

}  // namespace drophop
