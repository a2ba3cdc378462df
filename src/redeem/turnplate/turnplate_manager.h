#pragma once

#include <optional>

#include "foundation/nodes/node.h"
#include "redeem/turnplate/turnplate_odds.h"

namespace drophop::Turnplate {

// The view of one slot.
struct TurnplateReward {
  Handle<Image> image;
  Handle<Text> numText;

  void SetCurSlotConfig(const TurnplateRewardConfig& slot, Sprite sprite) const;
};

// The prize wheel on the redeem page: ten spins a day, the first free and each of the others for a video.
class TurnplateManager : public Component {
 public:
  static constexpr int SpinsPerDay = 10;
  static constexpr float SlotDegrees = 360.f / SlotCount;
  static inline Handle<TurnplateManager> ins;

  explicit TurnplateManager(TurnplateOdds odds) : odds(std::move(odds)) { ins = this; }

  // The entry.
  Handle<Object> turnplateBtnPanel, smallTurnplate, freeIcon, adIcon, loadingImg, hand, tipUI;
  Handle<Button> btnEnter;
  Handle<Text> timesText, cashOutText;
  // While spins are left, and after the last.
  std::array<Color, 2> timesTextColors;
  Handle<Vrex::Node> redeemBcakBtn;

  // The big wheel. At rest, slot i lies i slots counter-clockwise from the pointer.
  Handle<Object> turnplatePanel, bigTurnplate, Title;
  std::array<TurnplateReward, SlotCount> turnplateRewardList;
  // By `TurnplateRewardType`.
  std::array<Sprite, 4> rewardSprites;
  Curve rotateCurve;

  // The prize of the latest spin; empty until the first one of a launch.
  std::optional<TurnplateRewardConfig> prizeContent;

  static bool HasSpinsLeft();
  // Refreshes the entry.
  void Init();
  void StartBigTurnplate();
  void ReturnTrunplateEnter();
  void SwitchRedeemBackBtn(bool isOpen) const;

 private:
  void Awake() override;
  // The page can be closed from outside at any moment, so each opening starts from the entry.
  void OnEnable() override;
  void OnDisable() override;

  void BtnClickEvent();
  void Refuse();
  void SetWaitingForVideo(bool isWaiting) const;

  Routine Spin();
  Routine MakeWayForWheel();
  Routine Return();
  // Counts the spin and lays the wheel out; gives the prize's slot.
  size_t SetTurnplateReward();

  void UpdateTimesText() const;
  void UpdateCashOutText() const;
  void ShowTipAni() const;
  void StopTipAni() const;
  void ResetTipUI() const;

  TurnplateOdds odds;
  // The spin, or the way back from one.
  RoutineHandle sequence;
  bool isTurning = false;
  Vec2 handStartPos, tipUIStartPos, panelStartPos;
};

}  // namespace drophop::Turnplate
