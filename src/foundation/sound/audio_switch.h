#pragma once

#include "platform/audio/audio_source.h"
#include "platform/scene/object.h"
#include "platform/storage/prefs.h"

// The node framework's own way to play an audio source, behind a saved on/off switch.
namespace drophop::Audio {

enum class State { ENABLE, DISABLE };

class Switch {
 public:
  constexpr explicit Switch(std::string_view key) : state(key) {}

  bool IsOn() const { return state.Get() == static_cast<int>(State::ENABLE); }
  void SetState(State newState) const { state.Set(static_cast<int>(newState)); }

  // These two do nothing while the switch is off.
  void Play(AudioSource& source, float volume = 1) const;
  void PlayAt(AudioSource& source, const Object& place) const;

  static void Fade(AudioSource& source, float from, float to, float seconds, Action callback = {});

 private:
  IntPref state;
};

inline Switch Sound{"states.sound"};
inline Switch Music{"states.music"};

}  // namespace drophop::Audio
