#pragma once

#include "board/powerups/ad_button.h"
#include "foundation/nodes/button.h"
#include "platform/render/sprite.h"

namespace drophop {

// How one power-up looks: on the button, in the dialog and, for the big bomb, in the world.
struct AdButtonAttribute {
  BtnAdType type;
  Sprite btnIcon, bigIcon;
  Template fxPref;
};

// The button beside the board that offers one advert power-up at a time, and keeps the timed buffs.
class BtnAdController : public Component {
 public:
  // Seconds for which an offer stays, and between two offers.
  static constexpr int Duration = 25;
  static constexpr float CD = 1.5f;

  BtnAdController();
  static inline Handle<BtnAdController> ins;

  // It rolls between the place where it was built and `hiddenX`, which is off any screen.
  Handle<Vrex::Entities::Button> btn;
  float hiddenX = 0;
  // The title's object carries a canvas group.
  Handle<Text> title, txtCountDown;
  Handle<Image> progress, icon;
  // The ring of a running buff. Its parent has a scale of 0 while there is none.
  Handle<Object> countDownParent;
  Handle<Image> countDown, countDownIcon;
  // One for each type.
  std::vector<AdButtonAttribute> adButtonAttribute;

  AdButtonTable adButtonConfig;
  // The offer on the button; it lives in the table.
  AdButton* currentAdButton = nullptr;
  // Blocks pay double; no grey blocks appear; the start slot moves at half speed.
  bool rewardx2 = false, unstoppable = false, slowDown = false;
  // The rebuild of the field that a big bomb still owes.
  Timer bigBombTimer;

  // True starts the buff afresh, for the duration of the offer on the button.
  void SetRewardx2(bool on);
  void SetUnstoppable(bool on);
  void SetSlowDown(bool on);

  // The first offer of that type in the row in force; null when there is none.
  AdButton* GetAdButtonByType(BtnAdType type);
  const AdButtonAttribute& GetAdBtnAttributeByType(BtnAdType type) const;

  void OnClickEvent();
  // The offer's time stands still while the dialog shows it.
  void PauseSyncStartCountDown() { pauseSyncStartCountDown = true; }
  void ContinueSyncStartCountDown() { pauseSyncStartCountDown = false; }
  // Ends the offer now; the next one follows after the usual gap.
  void AgainSyncStartCountDown();

 private:
  void Awake() override;
  void Start() override { syncStartCountDown = StartRoutine(SyncStartCountDown(0)); }

  const std::vector<std::unique_ptr<AdButton>>& UpdateCurrentConfig();
  Routine SyncStartCountDown(float delay);
  void ShowBtn();
  void HideBtn();
  void OnRolledIn();
  void StopPulse();
  void StartBuff(Timer& timer, void (BtnAdController::*set)(bool));
  void ShowCountDown();
  void HideCountDown();

  Vec2 oldPos{0, 0};
  // The first offer of a run never opens itself, and the others at most once a minute.
  bool isFisrt = true, Over60s = true;
  bool pauseSyncStartCountDown = false;
  RoutineHandle syncStartCountDown;
  Timer rewardx2Timer, unstoppableTimer, slowDownTimer;
};

}  // namespace drophop
