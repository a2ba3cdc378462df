/*
 * Starts sources only while the saved switch is on; a fade does not ask the switch.
 */
#include "foundation/sound/audio_switch.h"

#include <cmath>

#include "platform/tween/tween.h"

namespace drophop::Audio {

void Switch::Play(AudioSource& source, float volume) const {
  if (!IsOn()) return;
  source.SetVolume(volume);
  source.Play();
}

void Switch::PlayAt(AudioSource& source, const Object& place) const {
  if (!IsOn()) return;
  source.object.SetWorldPosition(place.WorldPosition());
  source.Play();
}

void Switch::Fade(AudioSource& source, float from, float to, float seconds, Action callback) {
  source.SetVolume(from);
  // A share of 0.5 between 0.2 and 0.8 sets 0.5. The source is captured by reference, so it must
  // outlive the fade.
  tween::Value(source, seconds, [&source, from, to](float share) { source.SetVolume(std::lerp(from, to, share)); })
      .SetEase(Ease::InOutSine)
      .OnComplete(std::move(callback));
}

}  // namespace drophop::Audio
