/*
 * Builds tween steps for the node's object and files them in tracks. A step goes through `Append`
 * to the current track, which `GetSequence` opens on demand. `sequences` keeps the tracks, closed
 * ones included, so that stopping, pausing and resuming reach them all.
 */
#include "foundation/nodes/tweener.h"

#include <algorithm>

namespace drophop::Vrex {

Tween Tweener::Scale(float time, Vec2 scale) { return Append(tween::Scale(object, scale, time)); }

Tween Tweener::MoveBy(float time, Vec2 offset) { return Append(tween::MoveBy(object, offset, time)); }

Tween Tweener::RotateBy(float time, float degrees) { return Append(tween::RotateBy(object, degrees, time)); }

// A canvas group takes precedence over the object's own graphic. With neither, the empty tween
// returned has joined no track, and `GetTween` still gives the step before.
Tween Tweener::Fade(float time, float fade) {
  if (CanvasGroup* group = GetComponents().canvasRenderer.Get()) return Append(tween::Fade(*group, fade, time));
  Graphic* graphic = GetGraphic();
  return graphic ? Append(tween::Fade(*graphic, fade, time)) : Tween();
}

Tween Tweener::Color(float time, drophop::Color color) {
  Image* image = GetComponents().imageRenderer.Get();
  return image ? Append(tween::Tint(*image, color, time)) : Tween();
}

Tween Tweener::Progress(float time, float value) {
  return Append(tween::Fill(*GetComponents().imageRenderer, value, time));
}

Tween Tweener::GetSequence() {
  if (!sequence) CreateSequence();
  return *sequence;
}

Tween Tweener::GetTween(std::string_view name) const {
  // Tracks are added at the back, so searching backwards finds the newest first.
  const auto found = std::find_if(sequences.rbegin(), sequences.rend(),
                                  [name](Tween track) { return track.IsPlaying() && track.Name() == name; });
  return found == sequences.rend() ? Tween() : *found;
}

template <class Chosen>
void Tweener::DestroySequences(Chosen isChosen) {
  // The track is killed before its handle is erased, since afterwards nothing here could reach it
  // to stop it.
  std::erase_if(sequences, [&](Tween track) {
    if (!isChosen(track)) return false;
    track.Kill();
    return true;
  });
}

void Tweener::StopTweens(bool reset) {
  DestroySequences([reset](Tween track) { return reset || track.Name() != ButtonAnimation; });
  // Reaches tweens of the object that were started outside the tracks.
  if (reset) tween::Kill(object);
}

void Tweener::StopTween(std::string_view name) {
  DestroySequences([name](Tween track) { return track.Name() == name; });
}

void Tweener::PauseTweens() { std::ranges::for_each(sequences, &Tween::Pause); }

void Tweener::ResumeTweens() { std::ranges::for_each(sequences, &Tween::Play); }

void Tweener::CreateSequence() {
  // A node that is never hidden would otherwise collect finished tracks for ever.
  std::erase_if(sequences, [](Tween track) { return !track.IsActive(); });
  // `sequence` is a second handle to the entry just added, so closing the track empties only
  // `sequence` and leaves the track listed.
  sequence = sequences.emplace_back(tween::Sequence(*this));
}

Tween Tweener::Append(Tween step) {
  GetSequence().Append(step);
  return tween = step;
}

}  // namespace drophop::Vrex
