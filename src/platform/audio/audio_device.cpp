/*
 * Plays music and effects through SDL_mixer. `Open` starts the audio subsystem and the mixer, and
 * only then constructs the device, so the destructor can close both. Clips are read through
 * `Load`, which ties each one to the function that frees it. Two flags, one for the game and one
 * for the window, meet in `ApplyPause`; sound runs only when both are off.
 */
#include "platform/audio/audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <span>

#include "platform/core/error.h"
#include "platform/core/resources.h"

namespace drophop {
namespace {

constexpr int SampleRate = 44100;
constexpr int Speakers = 2;
constexpr int BufferFrames = 1024;
constexpr int ChannelCount = 24;
constexpr int AllChannels = -1;

// The system's sound libraries print a page of complaints while they look for a device that is not there.
class MutedStandardError {
 public:
  MutedStandardError() {
    const int nowhere = open("/dev/null", O_WRONLY);
    dup2(nowhere, STDERR_FILENO);
    close(nowhere);
  }
  ~MutedStandardError() {
    dup2(original, STDERR_FILENO);
    close(original);
  }

 private:
  // Initialised before the constructor's body, so it copies the real standard error before `dup2`
  // replaces it.
  int original = dup(STDERR_FILENO);
};

bool OpenMixer() {
  const MutedStandardError muted;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  // No format changes are allowed, so the stream reaches `SoftenPeaks` as floats whatever the
  // hardware takes.
  if (Mix_OpenAudioDevice(SampleRate, AUDIO_F32SYS, Speakers, BufferFrames, nullptr, 0) == 0) return true;
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return false;
}

// Rounds off the peaks of a pile of effects, which would otherwise crackle. Runs on the audio thread.
void SoftenPeaks(void*, Uint8* stream, int bytes) {
  constexpr float Knee = 0.7f;
  for (float& sample : std::span(reinterpret_cast<float*>(stream), bytes / sizeof(float))) {
    // Up to the knee a sample passes unchanged; above it the excess is squeezed towards 1. A
    // sample of 1.0 has an excess of 0.3 and becomes 0.7 + 0.3 * tanh(1), about 0.93.
    const float excess = std::abs(sample) - Knee;
    if (excess > 0) sample = std::copysign(Knee + (1 - Knee) * std::tanh(excess / (1 - Knee)), sample);
  }
}

int MixerVolume(float share) { return static_cast<int>(std::lround(std::clamp(share, 0.f, 1.f) * MIX_MAX_VOLUME)); }

template <class Clip>
using Owned = std::unique_ptr<Clip, void (*)(Clip*)>;

template <class Clip>
Owned<Clip> Load(std::string_view name, Clip* (*load)(const char*), void (*release)(Clip*)) {
  const std::string path = Resources::BuiltPath(fmt::format("sound/{}.wav", name));
  Owned<Clip> clip(load(path.c_str()), release);
  if (!clip) throw FatalError(fmt::format("cannot read the sound {}: {}", path, Mix_GetError()));
  return clip;
}

}  // namespace

struct AudioDevice::Clips {
  Owned<Mix_Music> music{nullptr, Mix_FreeMusic};
  std::map<std::string, Owned<Mix_Chunk>, std::less<>> effects;
};

std::unique_ptr<AudioDevice> AudioDevice::Open() {
  if (OpenMixer()) return std::unique_ptr<AudioDevice>(new AudioDevice);
  Log::Warning("no audio device, playing without sound: {}", SDL_GetError());
  return nullptr;
}

AudioDevice::AudioDevice() : clips(std::make_unique<Clips>()) {
  Mix_AllocateChannels(ChannelCount);
  Mix_SetPostMix(SoftenPeaks, nullptr);
}

AudioDevice::~AudioDevice() {
  // The mixer has to be open still when its clips are freed.
  clips.reset();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::SetSuspended(bool suspended) {
  isSuspended = suspended;
  ApplyPause();
}

void AudioDevice::SetVolume(float volume) {
  Mix_MasterVolume(MixerVolume(volume));
  Mix_VolumeMusic(MixerVolume(volume));
}

void AudioDevice::SetPaused(bool paused) {
  isPaused = paused;
  ApplyPause();
}

void AudioDevice::PlayMusic(std::string_view clip, bool loop) {
  // The new clip is loaded before the old one is freed, so a failed load leaves the old music in
  // place.
  clips->music = Load(clip, Mix_LoadMUS, Mix_FreeMusic);
  Mix_PlayMusic(clips->music.get(), loop ? -1 : 1);
  // Starting music clears its pause, so a pause in force is applied again.
  ApplyPause();
}

void AudioDevice::StopMusic() { clips->music.reset(); }

void AudioDevice::PlayOneShot(std::string_view clip, float scale) {
  if (isPaused || isSuspended) return;
  auto effect = clips->effects.find(clip);
  if (effect == clips->effects.end())
    effect = clips->effects.emplace(clip, Load(clip, Mix_LoadWAV, Mix_FreeChunk)).first;
  int channel = Mix_GroupAvailable(AllChannels);
  // With all 24 channels busy, the effect that has played longest gives up its place.
  if (channel < 0) channel = std::max(Mix_GroupOldest(AllChannels), 0);
  Mix_Volume(channel, MixerVolume(scale));
  Mix_PlayChannel(channel, effect->second.get(), 0);
}

void AudioDevice::ApplyPause() const {
  if (isPaused || isSuspended) {
    Mix_Pause(AllChannels);
    Mix_PauseMusic();
  } else {
    Mix_Resume(AllChannels);
    Mix_ResumeMusic();
  }
}

}  // namespace drophop
