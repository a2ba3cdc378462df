#pragma once

#include <string>
#include <string_view>

#include "platform/render/sprite.h"
#include "platform/scene/object.h"
#include "platform/storage/prefs.h"

namespace drophop {

class Elements;
class IconPool;
class Image;
class StartMachineSlotsController;

enum class GameViewType { BlColorBallGame, MainGame, ScratchCard, RedeemUI };

// The game controller: it owns the current view, counts play time, gives free balls and tells today's date. It is
// never deactivated, so other parts of the board host routines on it that must outlive their own objects.
//
// It is also the wallet, through which the three balances change; that half is in player/wallet.cpp.
class GameManager : public Component {
 public:
  static constexpr int CoinCashOut = 5'000'000;
  // The stock up to which free balls are given, and the seconds that each takes.
  static constexpr int FreeAddBallMaxTimes = 30;
  static constexpr int AddOneBallCd = 5;
  // Where a row of balls sets off: the `triggerIndex` of `AddBall`.
  enum BallOrigin { FromSlotMachine, FromBottomHole, FromBallShop };

  static inline Handle<GameManager> ins;
  GameManager() { ins = this; }

  GameViewType currentGameViewType = GameViewType::MainGame;
  Handle<StartMachineSlotsController> startMachineSlots;
  Handle<Elements> elements;
  // True while no request for the server's date is under way.
  bool getServerTimeOver = true;

  Handle<IconPool> effectCoinsPool, effectBallsPool, effectMoneysPool;
  // Dims the screen while a large gain appears.
  Handle<Image> effctFlyMask;
  // The daily cap of balls bought with money.
  int todayMoneyExchangeBallTimes = 0;

  // Each does nothing when its view is the current one.
  void InMainGame();
  void InBlColorBallGame(std::string_view from, bool autoRun);
  void InScratchCardUI(std::string_view from = "", bool autoRun = false);
  void InRedeemUI(std::string_view from = "", bool autoRun = false);

  // Today as "yyyy-MM-dd": by the last answer of the server, or by the device until there is one. It never waits, but
  // sets a new request going.
  std::string GetServerDateTime();
  // Gives free balls for the time since the game was last left.
  void CheckOfflineReward();

  // The counters of the seconds played in each view. At most one runs.
  void StartZeroruzTimer();
  void StartPowerballTimer();
  void StartScratchCardTimer();
  void CloseZeroruzTimer() { zerOruzTimer.Stop(); }
  void ClosePowerballTimer() { powerBallTimer.Stop(); }
  void CloseScratchCardTimer() { scratchCardTimer.Stop(); }
  void CloseAllTimer();

  // A small amount, or a negative one, is written at once; a large one flies to its counter first. `from` only feeds
  // analytics. Money is in cents.
  void AddCoin(int addValue, std::string_view from);
  void AddMoney(int addValue, std::string_view from);
  // `action` runs once the balls have been written.
  void AddBall(int addValue, bool isShowEffect, std::string_view from, int triggerIndex = FromSlotMachine,
               Action action = {}, int bottomSlotIndex = 0);
  // The payout of a block at a world point, where the amount floats up.
  void AddCoin(int addValue, Vec2 pos);
  void AddMoney(int addValue, Vec2 pos);

  // For the cheat panel.
  void SetCoin(int value);
  void SetMoney(int value);
  void SetBall(int value);
  void SetTime(int seconds);
  void SetDay(int value);

  // Whether the holes may still offer these prizes.
  static bool isCanGenerateLightCoin();
  static bool isCanGenerateIceMoney();
  static bool isCanGenerateBoom() { return true; }

  void UpdateExchangeTimes_Price() { SetTodayMoneyExchangeBallsTimes(); }
  void SetTodayMoneyExchangeBallsTimes() { todayMoneyExchangeBallTimes = 100; }
  // Sends the coin and money balances as analytics user properties.
  static void ReportBalances();

  // A new picture at its native size.
  static Object& GetImgObj(Sprite spr, Object& parent, Vec2 origin, float scaleRation);
  // A new component on an object of its own.
  template <class T>
  T& New() {
    return object.AddChild("new").Add<T>();
  }

 private:
  void Start() override;
  void OnApplicationFocus(bool hasFocus) override;
  void OnApplicationQuit() override;

  void SwitchTo(GameViewType next);
  RoutineHandle StartPlayTimer(const PlayerPref<int>& seconds);
  static Routine CountPlayTime(const PlayerPref<int>* seconds);
  static Routine CountOnlineTime();
  static Routine SendMilestones();
  Routine SyncAddOneBall();
  Routine SyncGetServerDateTime();

  // Scatters a large gain over the dimmed screen, from where it flies to its counter.
  void ObjFlyToTargetAni(IconPool& icons, const Object& counter, Action lastLands, Action anyLands = {});
  void Dim();
  void FadeMask();

  // Empty until the server has answered.
  std::string serverDateTime;
  RoutineHandle zerOruzTimer, powerBallTimer, scratchCardTimer;
  // Runs while the transition into the powerball game covers the screen.
  Timer viewSwitch;
};

}  // namespace drophop
