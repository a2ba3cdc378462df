#pragma once

#include "platform/render/particle_system.h"

namespace drophop {

// What started a spin; it selects the table of outcomes.
enum class SlotTriggerType { slot, hole };

// The slot machine above the board.
class SlotMachineManager : public Component {
 public:
  SlotMachineManager() { ins = this; }

  static inline Handle<SlotMachineManager> ins;

  // The parent of the effects that fly from the machine to the blocks, and the world point that they start from.
  Handle<Object> effectHome;
  Vec2 effecOrigin{0, 0};
  Handle<ParticleSystem> allToMoneyFx;
  // A spin is under way.
  bool isRun = false;
  bool isCanAngel = true;

  void StartMachine(bool /*forceWin*/, bool /*fromAd*/, SlotTriggerType /*trigger*/) {}
  // Ends a running spin without a reward.
  void Cancel() {}
};

}  // namespace drophop
