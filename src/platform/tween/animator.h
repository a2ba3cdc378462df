#pragma once

#include "platform/tween/clip_player.h"

namespace drophop {

// A clip player that moves between states. A state is a clip of the same name, or just a name when it shows nothing.
class Animator : public ClipPlayer {
 public:
  struct State {
    bool loop = false;
    // Entered when the clip ends; empty to stay.
    std::string next;
  };

  // The first state that is added is the one in which the animator starts.
  Clip& AddState(const std::string& name, State state);
  // A trigger leads to its state from any other.
  void AddTrigger(const std::string& trigger, const std::string& state) { triggers[trigger] = state; }

  void SetTrigger(const std::string& trigger) { Enter(triggers.at(trigger)); }
  const std::string& CurrentState() const { return CurrentClip(); }
  float CurrentStateLength() const { return GetClip(CurrentState()).Length(); }

 private:
  void Awake() override;
  void Enter(const std::string& name) { Play(name, states.at(name).loop); }
  void OnClipEnd(const std::string& name);

  std::map<std::string, State> states;
  std::map<std::string, std::string> triggers;
  std::string firstState;
};

}  // namespace drophop
