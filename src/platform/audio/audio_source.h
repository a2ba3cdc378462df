#pragma once

#include <string>

#include "platform/scene/component.h"

namespace drophop {

// Plays a clip as the music, and one-shots over it. Without an `AudioOutput` it keeps its state and is silent.
class AudioSource : public Component {
 public:
  ~AudioSource() override { Stop(); }

  // What `Play` plays; empty for none.
  std::string clip;
  bool loop = true;

  float Volume() const { return volume; }
  void SetVolume(float newVolume);

  // From the start of the clip.
  void Play();
  // One-shots ring out.
  void Stop();
  void SetPaused(bool paused);
  // Sounds at this source's volume times `scale`.
  void PlayOneShot(std::string_view oneShot, float scale);

 private:
  float volume = 1;
  bool hasMusic = false;
};

}  // namespace drophop
