#pragma once

#include <array>
#include <vector>

#include "foundation/helpers/gain_in_flight.h"
#include "platform/render/sprite.h"
#include "platform/scene/object.h"
#include "platform/tween/tween.h"
#include "powerball/bl_color_ball_type.h"

namespace drophop {

class Button;
class ClipPlayer;
class PowerBallBarrageUI;
class Q_CoinParitcle;
class Text;

// The powerball game's screen: the plays on offer, the guide and the ticket. It is hidden by fading and never
// deactivated, because it also lights the board's powerball button when a free play is due.
//
// The ticket's half is in bl_color_ball_game_ui_ticket.cpp.
class BlColorBallGameUI : public Component {
 public:
  // Plays for a video, on one server day.
  static constexpr int dailyFreeMaxTimes = 10;

  // Where the cash-out hint and its pointer stand for one slot.
  struct TipPlacement {
    float pivotX, anchoredPosX, triangleAnchoredPosX;
  };

  static inline Handle<BlColorBallGameUI> ins;

  BlColorBallGameUI() { ins = this; }

  Handle<Button> btnPlay, btnBack, btnFree, btnInfo;
  // PLAY's face when a play is free, and while the next free play is still to come.
  Sprite playSprite, waitingPlaySprite;
  Handle<Text> txtGuide, txtFreeCount;
  // Stands in place of the plays once all six numbers are matched.
  Handle<Object> ticketComplete;
  // Each has its number's `Text` below it, and a child "Pos" where a drawn ball lands.
  std::array<Handle<Object>, TicketLength> ProgressBalls;
  // The marks of the matched slots.
  std::array<Handle<Object>, TicketLength> progressBallBgs;
  Template ProgressAniBallPre, winAniPref;
  Handle<ClipPlayer> bigWin;
  Handle<CanvasGroup> title;
  Handle<Q_CoinParitcle> coinParitcle;
  // The steps of the first-run guide, each built at the screen's middle.
  std::vector<Handle<Object>> guides;
  Handle<Button> btnInfoContent;
  Handle<Object> powerballTips, Triangle;
  std::array<TipPlacement, TicketLength> tipPlacements{};
  Handle<PowerBallBarrageUI> powerBallBarrageUI;

  void Show(bool autoRun);
  void Hide();
  // A hidden screen never takes touches, whatever a draw that ends out of sight asks for.
  void SetTouchable(bool touchable);
  void ShowPlayWaiting(bool isWaiting);

  // Starts a draw, which starts the wait for the next free one once it has drawn its number.
  void Run();
  static void StartCooldown();
  // No wait is running, nor a draw.
  static bool CanRun();
  void ShowBtnPlay();
  void ShowBigMoney();
  void HideBigMoney();
  void ShowGuide();

  void UpdateProgressBallsUI();
  // The canvas point at which a ball lands for the slot to be filled next.
  Vec2 GetCurBallMovePos() const;
  // Flies the matched number into its slot, where `match` lands.
  void PlayProgressBallWinAni(GainInFlight match, Action action);
  // Advances the ticket by one number.
  void StoreMatch();
  void ShowPowerBallCashOutTip();
  static void UnLockPbBuryPoint();

 private:
  void Start() override;
  void Update() override;

  void OnShown();
  void ShowCountdown();
  void SetEntryLit(bool isLit);
  Routine ResetAdFreeTimesDaily();
  Routine ActivateTicker();

  void OnBtnPlay();
  void OnBtnFree();
  void OnBtnInfo();
  void OnBtnBack();
  static void AdComplete();
  static void AdError();
  void ReturnToBoard();

  Routine FlyIntoSlot(GainInFlight match, Action action);
  void PopUpTip(int slot);

  bool isShown = false;
  bool btnInfoOpen = false;
  // The slot at which the developer's key shows the hint next.
  int index = 0;
  // Turns the light of the board's button.
  Tween LightTn;
  Timer autoRunTimer, leaveTimer;
};

}  // namespace drophop
