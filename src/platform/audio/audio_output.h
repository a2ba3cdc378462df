#pragma once

#include <string_view>

namespace drophop {

// Where sound goes: one piece of music with one-shots over it. The newest output is the one in use for as long as it
// lives; without any, the game is silent. A clip is named as in its recipe under data/sound.
class AudioOutput {
 public:
  AudioOutput(const AudioOutput&) = delete;
  AudioOutput& operator=(const AudioOutput&) = delete;

  // Null when there is none.
  static AudioOutput* Current() { return current; }

  // From 0 to 1; scales the music and every one-shot, running ones included.
  virtual void SetVolume(float volume) = 0;
  virtual void SetPaused(bool paused) = 0;
  virtual void PlayMusic(std::string_view clip, bool loop) = 0;
  virtual void StopMusic() = 0;
  virtual void PlayOneShot(std::string_view clip, float scale) = 0;

 protected:
  AudioOutput() : previous(current) { current = this; }
  virtual ~AudioOutput() { current = previous; }

 private:
  static inline AudioOutput* current = nullptr;
  AudioOutput* previous;
};

}  // namespace drophop
