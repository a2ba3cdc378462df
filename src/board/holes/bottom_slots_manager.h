#pragma once

#include <array>
#include <set>
#include <vector>

#include "board/holes/slots_controller.h"

namespace drophop {

class Animator;

// How a hole shows one kind of prize.
struct SlotsPropAttribute {
  SlotsType type;
  Sprite icon;
};

// What the three bottom holes share: their tables, their first prizes, the gates on the generate prizes and the spin
// that they start together. It also fires the collector bar's jet.
class BottomSlotsManager : public Component {
 public:
  BottomSlotsManager();

  static inline Handle<BottomSlotsManager> ins;

  // The holes, from left to right.
  std::vector<Handle<SlotsController>> bottomslotsControllersList;
  std::vector<SlotsPropAttribute> slotsPropAttribute;
  SlotsPropTable slotsPropConfig, slotsPropSpecialConfig;
  // The type-B layout was given in this run; the slot machine's plan B depends on it.
  bool isCanSetPlanB = false;

  // Decides the first prizes of the three holes.
  void InitBottomType();
  // The largest prize of that type that the row in force can give; one of nothing when there is none.
  SlotsProp GetMaxConfig(SlotsType type);
  const SlotsPropAttribute* GetAdBtnAttributeByType(SlotsType type) const;

  // A generate prize is held back while its block kind is on the field, in a hole or on its way.
  bool isCanRefreshEelement(SlotsType type) const;
  void tempFlyListAdd(ObstacleType kind) { tempFlyList.insert(kind); }
  void tempFlyRemove(ObstacleType kind) { tempFlyList.erase(kind); }

  // Starts the slot machine when every hole is lit.
  void JudgeIsTriggerSlot();
  void PipelineJetBall(int count) { StartRoutine(JetBall(count)); }
  static void PlayPipeFireAudio();
  // Run `action` after `time` seconds, and `delay` seconds after the length of the animator's current state.
  void AniPlayIn(Action action, float time) { Timer::Schedule(*this, time, std::move(action)); }
  void AniPlayOver(const Animator& animator, Action action, float delay);

 private:
  void Start() override { InitBottomType(); }
  void Update() override;

  Routine DecideLayout();
  bool TryPlanB();
  void SetBottomHoleType(const std::array<SlotsProp, 3>& prizes);
  bool JundgeHoleIsCotainElement(SlotsType type) const;
  Routine JetBall(int count);

  bool isInitOver = false;
  std::set<ObstacleType> tempFlyList;
};

}  // namespace drophop
