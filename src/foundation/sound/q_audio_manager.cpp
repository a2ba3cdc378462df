/*
 * Plays music and effects through one audio source. `PlayAudio` sorts each request: music replaces
 * the source's clip, hits pass a gate for their kind, and everything else sounds at once. The
 * source's `clip` doubles as the record of which music is on.
 */
#include "foundation/sound/q_audio_manager.h"

#include <algorithm>
#include <array>

#include "foundation/helpers/enum_names.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/scene/object.h"
#include "platform/scene/time.h"

namespace drophop {
namespace {

constexpr std::array<std::string_view, 2> MainTracks{"MainBGM", "MainBGM2"};
constexpr float GlassGateSeconds = 0.05f;
constexpr float PayGateSeconds = 0.1f;
constexpr float CoinHitScale = 0.5f;

}  // namespace

void Q_AudioManager::Awake() {
  ins = this;
  audioSource = object.GetOrAdd<AudioSource>();
  // `volume` is read here and in `OpenAudio`, so a change to it is not heard until the next
  // `OpenAudio(true)`.
  audioSource->SetVolume(volume);
}

void Q_AudioManager::PlayAudio(AUDIOTYPE audioType) {
  switch (audioType) {
    case AUDIOTYPE::MainBGM:
      // Either main track counts as already playing, so a repeated request does not switch between
      // them.
      if (std::ranges::count(MainTracks, audioSource->clip) == 0) PlayMusic(Random::Pick(MainTracks));
      return;
    case AUDIOTYPE::BlColorBallBGM:
    case AUDIOTYPE::BlColorBallRun: return PlayMusic(NameOf(audioType));
    case AUDIOTYPE::HitGlass:
    // Both glass sounds share one gate, so either of them holds back the other.
    case AUDIOTYPE::HitGlass2: return PlayHit(audioType, hitGlassOpensAt, GlassGateSeconds, 1);
    case AUDIOTYPE::HitMoney: return PlayHit(audioType, hitMoneyOpensAt, PayGateSeconds, 1);
    case AUDIOTYPE::HitCoin: return PlayHit(audioType, hitCoinOpensAt, PayGateSeconds, CoinHitScale);
    default: return audioSource->PlayOneShot(NameOf(audioType), audioSource->Volume());
  }
}

void Q_AudioManager::StopAudio() {
  audioSource->Stop();
  // `PlayAudio` and `PlayMusic` compare against this name; if it stayed, asking for the same music
  // again would start nothing.
  audioSource->clip.clear();
}

void Q_AudioManager::OpenAudio(bool open) {
  // Only the loudness changes, so music runs on silently and is not restarted.
  audioSource->SetVolume(open ? volume : 0);
  Log::Info("{} audio", open ? "open" : "close");
}

void Q_AudioManager::PlayMusic(std::string_view clip) {
  if (audioSource->clip == clip) return;
  audioSource->clip = clip;
  audioSource->Play();
}

void Q_AudioManager::PlayHit(AUDIOTYPE audioType, int64_t& opensAtTick, float closedSeconds, float scale) {
  if (Time::Tick() < opensAtTick) return;
  // If the gate lasts 3 ticks, a hit at tick 100 sounds, those at 101 and 102 are dropped, and one
  // at 103 sounds. Dropped hits do not extend the wait.
  opensAtTick = Time::Tick() + Time::TicksFor(closedSeconds);
  audioSource->PlayOneShot(NameOf(audioType), scale);
}

}  // namespace drophop
