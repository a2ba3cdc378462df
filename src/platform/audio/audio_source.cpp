/*
 * Forwards a component's sound to whichever `AudioOutput` is current at the time of the call, and
 * stays silent when there is none.
 */
#include "platform/audio/audio_source.h"

#include <algorithm>

#include "platform/audio/audio_output.h"

namespace drophop {

void AudioSource::SetVolume(float newVolume) {
  volume = std::clamp(newVolume, 0.f, 1.f);
  if (AudioOutput* output = AudioOutput::Current()) output->SetVolume(volume);
}

void AudioSource::Play() {
  AudioOutput* output = AudioOutput::Current();
  if (!output || clip.empty()) return;
  // The output has one volume for all sources, so this source's own is set again before it plays.
  output->SetVolume(volume);
  output->SetPaused(false);
  output->PlayMusic(clip, loop);
  hasMusic = true;
}

void AudioSource::Stop() {
  AudioOutput* output = AudioOutput::Current();
  // Only a source that has started music stops it, so destroying one that never did leaves the
  // music alone.
  if (std::exchange(hasMusic, false) && output) output->StopMusic();
}

void AudioSource::SetPaused(bool paused) {
  if (AudioOutput* output = AudioOutput::Current()) output->SetPaused(paused);
}

void AudioSource::PlayOneShot(std::string_view oneShot, float scale) {
  AudioOutput* output = AudioOutput::Current();
  if (!output) return;
  output->SetVolume(volume);
  output->PlayOneShot(oneShot, scale);
}

}  // namespace drophop
