/*
 * Stands in for a real output by keeping the latest music, volume and pause state and a growing
 * list of one-shots, for later inspection.
 */
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "platform/audio/audio_output.h"

namespace drophop {

// Hears, in place of loudspeakers, what is played while it lives.
class AudioRecorder final : public AudioOutput {
 public:
  struct OneShot {
    std::string clip;
    float loudness;
  };

  int CountOf(std::string_view clip) const {
    return static_cast<int>(std::ranges::count(oneShots, clip, &OneShot::clip));
  }

  void SetVolume(float newVolume) override { volume = newVolume; }
  void SetPaused(bool paused) override { isPaused = paused; }
  void PlayMusic(std::string_view clip, bool) override {
    music = clip;
    ++musicStarts;
  }
  void StopMusic() override { music.clear(); }
  void PlayOneShot(std::string_view clip, float scale) override {
    // Fixes the loudness at the moment of the call, so a later `SetVolume` leaves it alone: volume
    // 0.5 and scale 0.5 record 0.25.
    oneShots.push_back({std::string(clip), volume * scale});
  }

  std::vector<OneShot> oneShots;
  // Empty while none is playing.
  std::string music;
  // Counts restarts of the same clip too, and stopping does not lower it.
  int musicStarts = 0;
  float volume = 1;
  bool isPaused = false;
};

}  // namespace drophop
