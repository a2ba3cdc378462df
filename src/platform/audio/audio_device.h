#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/audio/audio_output.h"

struct Mix_Chunk;

namespace drophop {

// The loudspeakers. Clips are read when they are first played; a missing one is a `FatalError`.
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
  void PlayMusic(std::string_view clip, bool loop, float pitch) override;
  void StopMusic() override;
  void PlayOneShot(std::string_view clip, float scale) override;

 private:
  struct Samples;

  AudioDevice();
  Mix_Chunk& Load(std::string_view clip, float pitch);
  void ApplyPause() const;

  // By clip and pitch.
  std::map<std::pair<std::string, float>, std::unique_ptr<Samples>> loaded;
  bool isPaused = false;
  bool isSuspended = false;
};

}  // namespace drophop
