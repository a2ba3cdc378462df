#include "platform/audio/audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include "platform/core/error.h"
#include "platform/core/resources.h"

namespace drophop {
namespace {

constexpr int SampleRate = 44100;
constexpr int Speakers = 2;
constexpr int BufferFrames = 1024;
constexpr int ChannelCount = 24;
constexpr int MusicChannel = 0;
constexpr int OneShotGroup = 1;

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
  int original = dup(STDERR_FILENO);
};

bool OpenMixer() {
  const MutedStandardError muted;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  if (Mix_OpenAudioDevice(SampleRate, AUDIO_F32SYS, Speakers, BufferFrames, nullptr, 0) == 0) return true;
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return false;
}

// Rounds off the peaks of a pile of effects, which would otherwise crackle. Runs on the audio thread.
void SoftenPeaks(void*, Uint8* stream, int bytes) {
  constexpr float Knee = 0.7f;
  for (float& sample : std::span(reinterpret_cast<float*>(stream), bytes / sizeof(float))) {
    const float excess = std::abs(sample) - Knee;
    if (excess > 0) sample = std::copysign(Knee + (1 - Knee) * std::tanh(excess / (1 - Knee)), sample);
  }
}

int MixerVolume(float share) { return static_cast<int>(std::lround(std::clamp(share, 0.f, 1.f) * MIX_MAX_VOLUME)); }

// The samples of a WAV file in the mixer's format, resampled for the pitch.
std::vector<Uint8> ReadWav(const std::string& path, float pitch) {
  SDL_AudioSpec format;
  Uint8* start = nullptr;
  Uint32 length = 0;
  if (!SDL_LoadWAV(path.c_str(), &format, &start, &length)) {
    throw FatalError(fmt::format("cannot read the sound {}: {}", path, SDL_GetError()));
  }
  std::vector<Uint8> bytes(start, start + length);
  SDL_FreeWAV(start);

  SDL_AudioCVT conversion;
  const int rate = static_cast<int>(static_cast<float>(format.freq) * pitch);
  if (SDL_BuildAudioCVT(&conversion, format.format, format.channels, rate, AUDIO_F32SYS, Speakers, SampleRate) < 0) {
    throw FatalError(fmt::format("cannot convert the sound {}: {}", path, SDL_GetError()));
  }
  bytes.resize(bytes.size() * conversion.len_mult);
  conversion.buf = bytes.data();
  conversion.len = static_cast<int>(length);
  SDL_ConvertAudio(&conversion);
  bytes.resize(conversion.len_cvt);
  return bytes;
}

}  // namespace

struct AudioDevice::Samples {
  std::vector<Uint8> bytes;
  Mix_Chunk chunk{.abuf = bytes.data(), .alen = static_cast<Uint32>(bytes.size()), .volume = MIX_MAX_VOLUME};
};

std::unique_ptr<AudioDevice> AudioDevice::Open() {
  if (OpenMixer()) return std::unique_ptr<AudioDevice>(new AudioDevice);
  Log::Warning("no audio device, playing without sound: {}", SDL_GetError());
  return nullptr;
}

AudioDevice::AudioDevice() {
  Mix_AllocateChannels(ChannelCount);
  Mix_GroupChannels(MusicChannel + 1, ChannelCount - 1, OneShotGroup);
  Mix_SetPostMix(SoftenPeaks, nullptr);
}

AudioDevice::~AudioDevice() {
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::SetSuspended(bool suspended) {
  isSuspended = suspended;
  ApplyPause();
}

void AudioDevice::SetVolume(float volume) { Mix_MasterVolume(MixerVolume(volume)); }

void AudioDevice::SetPaused(bool paused) {
  isPaused = paused;
  ApplyPause();
}

// Music plays from memory on a channel of its own, where a loop is exact to the sample.
void AudioDevice::PlayMusic(std::string_view clip, bool loop, float pitch) {
  Mix_PlayChannel(MusicChannel, &Load(clip, pitch), loop ? -1 : 0);
  ApplyPause();
}

void AudioDevice::StopMusic() { Mix_HaltChannel(MusicChannel); }

void AudioDevice::PlayOneShot(std::string_view clip, float scale) {
  if (isPaused || isSuspended) return;
  Mix_Chunk& chunk = Load(clip, 1);
  int channel = Mix_GroupAvailable(OneShotGroup);
  if (channel < 0) channel = Mix_GroupOldest(OneShotGroup);
  if (channel < 0) return;
  Mix_Volume(channel, MixerVolume(scale));
  Mix_PlayChannel(channel, &chunk, 0);
}

Mix_Chunk& AudioDevice::Load(std::string_view clip, float pitch) {
  std::unique_ptr<Samples>& samples = loaded[{std::string(clip), pitch}];
  if (!samples) samples.reset(new Samples{ReadWav(Resources::BuiltPath(fmt::format("sound/{}.wav", clip)), pitch)});
  return samples->chunk;
}

void AudioDevice::ApplyPause() const {
  constexpr int AllChannels = -1;
  if (isPaused || isSuspended) {
    Mix_Pause(AllChannels);
  } else {
    Mix_Resume(AllChannels);
  }
}

}  // namespace drophop
