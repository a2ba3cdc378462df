#pragma once

#include <vector>

#include "platform/tween/tween.h"
#include "scratchcard/cards/card_slots.h"
#include "scratchcard/cards/scratchers.h"
#include "scratchcard/scratch_card_manager.h"

namespace drophop::ScratchCard {

enum class CardOutMode {
  mode0,  // swings out
  mode1,  // spins away into the corner
};

// One card of the pile. It is free while its object is hidden.
class Card : public Component {
 public:
  std::vector<Handle<PropSlot>> allPropSlots;
  Handle<rewardSlot> curRewardSlot;
  Handle<Scratchers> scratchers;
  Handle<Image> cardBg;
  // Decided when the card is filled, long before it is revealed.
  Reward prizeReward;
  // It has come up, and its first stroke will spend a use.
  bool isCanUse = false;

  // Fills it afresh, under whole foil.
  void ResetCard(Sprite background);
  void ResetCardPos();

  // The moves: under the top card, up to the top, and off the pile. A time of 0 is at once.
  void CardEnter(float time);
  void CardUp(float time, Action action = {});
  void CardOut(float time, CardOutMode mode);

  // The use that opens it has been spent: its prize is owed from now on, whatever becomes of the card or the run.
  void HoldPrize() { prizeGain = ScratchCardManager::PrizeGain(prizeReward); }
  // Pays the card that has just been revealed.
  void GetReward();

 private:
  void SetCardContent();
  void TurnTo(float degrees, float time, Action action);

  GainInFlight prizeGain;
};

}  // namespace drophop::ScratchCard
