#pragma once

#include <memory>

#include "platform/audio/audio_output.h"

namespace drophop {

// The loudspeakers. Music is streamed, and an effect is read when it is first played. A missing clip is a `FatalError`.
class AudioDevice final : public AudioOutput {
 public:
  // Null when the machine has no audio device. A sound server can take a moment to answer, so open it after the first
  // picture is up.
  static std::unique_ptr<AudioDevice> Open();
  ~AudioDevice() override;

  // Holds all sound while the window is minimised, apart from any pause that the game itself has asked for.
  void SetSuspended(bool suspended);

  void SetVolume(float volume) override;
  void SetPaused(bool paused) override;
  void PlayMusic(std::string_view clip, bool loop) override;
  void StopMusic() override;
  void PlayOneShot(std::string_view clip, float scale) override;

 private:
  struct Clips;

  AudioDevice();
  void ApplyPause() const;

  std::unique_ptr<Clips> clips;
  bool isPaused = false;
  bool isSuspended = false;
};

}  // namespace drophop
