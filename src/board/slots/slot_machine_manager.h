#pragma once

#include <deque>
#include <optional>

#include "board/slots/slot_machine_odds.h"
#include "platform/render/particle_system.h"

namespace drophop {

class BallAni;
class Button;
class ClipPlayer;
class Image;
class SlotMachineItem;

// What a spin was started with; a spin that has to wait keeps it.
struct SpinRequest {
  bool forceWin = false;
  bool fromAd = false;
  SlotTriggerType trigger = SlotTriggerType::slot;

  bool IsPaidFor() const { return forceWin || fromAd; }
};

// The slot machine above the board: it runs one spin at a time, shows its outcome and pays it.
class SlotMachineManager : public Component {
 public:
  static constexpr const char* RestLights = "slots_deng1";
  static constexpr const char* SpinLights = "slots_deng2";

  SlotMachineManager();
  static inline Handle<SlotMachineManager> ins;

  // The parent of the effects that fly from the machine to the blocks, and the world point that they start from.
  Handle<Object> effectHome;
  Vec2 effecOrigin{0, 0};

  std::array<Handle<SlotMachineItem>, 3> slotMachineItems;
  std::array<Sprite, SlotSymbolCount> ImgList;
  // Shows the winning symbol; the fill of its child "Value" is the time left of a timed ball drop.
  Handle<Image> countDown;
  Handle<Image> win;
  Handle<ClipPlayer> lightGraphic, winGraphic;
  Handle<ParticleSystem> allToMoneyFx;
  Handle<Button> btnRewardList;
  // The lever, and its frames from upright to pulled.
  Handle<Image> handleImg;
  std::vector<Sprite> handles;
  std::array<Handle<BallAni>, 4> ballAnis;

  SlotMachineOdds odds;
  // From the start of a spin until half a second after its end.
  bool isRun = false;
  // False for a few seconds after each spin.
  bool isCanAngel = true;

  // While a spin runs, the request waits, and is then served as it was asked for. At most five plain spins wait; one
  // that a video paid for always does.
  void StartMachine(bool forceWin, bool fromAd, SlotTriggerType trigger);
  // The next waiting spin, if the machine is free and the board in view.
  void StartWaitingSpin();
  // Ends a running spin without a reward. One that a video paid for waits to run again.
  void Cancel();
  // The all-to-money effect is folded away while another view is on screen.
  void UnfoldAllToMoneyFx(bool isUnfolded);
  // Forgets the plain spins that wait; those that a video paid for stay.
  void ResetWaitSlotTime();
  // A timed ball drop without a spin.
  void ForceDropBallIn8S(int addQty, float duration);

 private:
  void Awake() override;
  void OnBtnRewardList();

  void Queue(const SpinRequest& request);
  SpinRequest TakeWaitingSpin();
  void Spin(const SpinRequest& request);
  Routine HandleAni();
  void PlayBallLightAinm();
  Routine StopMachine(float delay, bool fromAd);
  void PulseSymbols();
  void ShowWin();
  void Finish();
  void Ready();

  // The payouts; they are in slot_machine_payouts.cpp.
  void Pay(bool fromAd);
  Routine PayBigWin();
  Routine ConvertField(SlotMachineType type);
  void InterstitialComplete();
  void InterstitialError() { PayOwedWin(); }
  void PayOwedWin();
  void DropBallsOverTime(int addQty, float duration);
  Routine SyncDropBalls();

  SlotMachine currentReward;
  // What the running spin was started with, until its payout.
  std::optional<SpinRequest> unpaidSpin;
  // The big win that waits for its interstitial to end.
  SlotMachineType owedWin = SlotMachineType::Null;
  // Spins that wait for the running one, oldest first.
  std::deque<SpinRequest> waitingSpins;
  Timer isRunTimer, isCanAngelTimer;
  RoutineHandle handleAniCor, stopMachineCor;

  RoutineHandle syncDropBalls;
  float syncDropBallsCurrentDuration = 0;
  int syncDropBallsCurrentAddQty = 0;
};

}  // namespace drophop
