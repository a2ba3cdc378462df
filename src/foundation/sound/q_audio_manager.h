#pragma once

#include "foundation/sound/audio_type.h"
#include "platform/audio/audio_source.h"

namespace drophop {

// The game's music and sound effects. It brings its own audio source when its object has none.
class Q_AudioManager : public Component {
 public:
  static inline Handle<Q_AudioManager> ins;

  // The loudness while sound is on.
  float volume = 0.9f;

  // Music that is playing already goes on. A hit that comes too soon after the last of its kind is dropped.
  void PlayAudio(AUDIOTYPE audioType);
  // Stops the music, so that the next `MainBGM` picks a track again.
  void StopAudio();
  void OpenAudio(bool open);
  void PauseAuido() { audioSource->SetPaused(true); }
  void ResumAudio() { audioSource->SetPaused(false); }

 private:
  void Awake() override;
  void PlayMusic(std::string_view clip);
  void PlayHit(AUDIOTYPE audioType, int64_t& opensAtTick, float closedSeconds, float scale);

  Handle<AudioSource> audioSource;
  // The first tick in which a hit of each kind may sound again. A tick stamp rather than a timer, so that the gate
  // opens before the contacts of its tick and not after them.
  int64_t hitCoinOpensAt = 0;
  int64_t hitMoneyOpensAt = 0;
  int64_t hitGlassOpensAt = 0;
};

}  // namespace drophop
