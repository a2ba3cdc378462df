#pragma once

#include "platform/tween/clip_player.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "redeem/turnplate/turnplate_odds.h"

namespace drophop {
class IconPool;
}

namespace drophop::Turnplate {

// Coins and balls as they are, and cents as dollars.
std::string AmountText(const TurnplateRewardConfig& prize);

// The popup that shows what a spin has won. Its buttons come one after the other.
class RewardUI : public Component {
 public:
  Handle<CanvasGroup> imgTitle;
  // By `TurnplateRewardType`: the prize's picture, and on all but the last the text of its amount.
  std::array<Handle<Object>, 4> panels;
  std::array<Handle<Text>, 3> amounts;
  Handle<Button> btnContinue, btnBack;
  Handle<Text> txtTryAgain;
  Handle<Object> imgAd;

  void Show(const TurnplateRewardConfig& prize);
  void Hide() { object.SetActive(false); }

 private:
  Routine BringButtons();
  void ShowContinue() const;
};

// Presents the wheel's prize, and takes the player on to another spin or back to the entry.
class EffectManager : public Component {
 public:
  static constexpr const char* Celebration = "CanDai";
  static inline Handle<EffectManager> ins;

  EffectManager() { ins = this; }

  // By `TurnplateRewardType`.
  std::array<Handle<IconPool>, 3> poolList;
  Handle<RewardUI> rewardUI;
  Handle<Object> maskBg, loadingImg;
  std::vector<Handle<ClipPlayer>> sgps;

  // `onLanded` runs when the last icon has reached its counter; a star sends none.
  void ShowEffect(const TurnplateRewardConfig& reward, Action onLanded);
  void OnBtnContinueClickEvent();
  void OnBtnBackClickEvent();

 private:
  void OnDisable() override { Dismiss(); }
  void Dismiss() const;
};

}  // namespace drophop::Turnplate
