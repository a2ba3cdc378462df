#pragma once

#include <array>
#include <vector>

#include "foundation/helpers/gain_in_flight.h"
#include "platform/tween/clip_player.h"
#include "scratchcard/prizes/reward_ui.h"
#include "ui/effects/icon_pool.h"

namespace drophop::ScratchCard {

// Shows a prize, flies it to its counter, and asks for an interstitial every few prizes.
class EffectManager : public Component {
 public:
  static constexpr const char* RibbonClip = "CanDai";

  static inline Handle<EffectManager> ins;

  EffectManager() { ins = this; }

  Handle<RewardUI> rewardUI;
  Handle<Object> maskBg;
  // The popup's titles, from the most modest up.
  std::array<Sprite, 4> iconList;
  // The popup's ribbons.
  std::vector<Handle<ClipPlayer>> sgps;
  // The coin, money and point icons.
  std::array<Handle<IconPool>, 3> poolList;
  // Gives the screen its scrolling back after the popup.
  Timer scrollRectSwitchTimer;

  // The prize's `gain` lands when its last icon does, or when that can no longer happen.
  void ShowEffect(const Reward& reward, GainInFlight gain);
  void OnBtnContinueClickEvent();
  void ClosePopup();
  // Flies and credits a settlement, which does not count towards the caps.
  void SettlementEffect(int coin, int money);
  void HoldInterstitials(float seconds);

 private:
  void PaceInterstitials(const Reward& reward);
  Routine Fly(rewardType type, int breakCount, int flyObjCount, GainInFlight gain);

  // Since the last interstitial: big prizes, all other cards, and paying cards.
  int bigRewardTimes = 0, noBigRewardTimes = 0, RewardTimes = 0;
  Timer intertitialProtectTimer;
};

}  // namespace drophop::ScratchCard
