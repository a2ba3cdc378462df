#pragma once

#include <memory>
#include <vector>

#include "platform/tween/playable.h"

namespace drophop {

// Owns and advances the scene's tweens and sequences.
class TweenPlayer {
 public:
  static TweenPlayer& Current();

  Tween Add(std::unique_ptr<Playable> playable);
  // Hands a tween that has not started over to a sequence.
  std::unique_ptr<Playable> Take(const Playable& playable);
  void Kill(const Tracked& target);
  void Advance();
  void Clear();
  size_t Count() const { return playables.size(); }

 private:
  // In order of creation; one that was taken leaves a gap until the next sweep.
  std::vector<std::unique_ptr<Playable>> playables;
};

}  // namespace drophop
