/*
 * Draws the symbols and the prize panel of a card from a reward record, with sprites and colours
 * looked up in the card manager, whose `ins` must be set first.
 */
#include "scratchcard/cards/card_slots.h"

#include "scratchcard/cards/card_manager.h"

namespace drophop::ScratchCard {

void PropSlot::Show(const Reward& rewardconfig, bool isPrizeSlot) {
  const CardManager& cards = *CardManager::ins;
  // Icons count from 1: icon 1 takes sprite 0, and an icon of 0 would fail the range check of
  // `at`.
  propImg->sprite = cards.propSprites.at(static_cast<size_t>(rewardconfig.icon - 1));
  propImg->grey = !isPrizeSlot;
  slotImg->color = cards.LookOf(isPrizeSlot ? rewardconfig.type : rewardType::empty).color;
}

void rewardSlot::Show(const Reward& prizeReward) {
  const CardManager::PrizeLook& look = CardManager::ins->LookOf(prizeReward.type);
  ShowLight(false);
  img->sprite = look.sprite;
  img->SetNativeSize();
  rewardNumText->SetEnabled(prizeReward.Pays());
  rewardNumText->color = look.color;
  rewardNumText->text = prizeReward.NumText();
}

void rewardSlot::ShowLight(bool isShow) {
  constexpr float TurnSeconds = 8;
  float turn = -360;
  for (const Handle<Object>& light : lights) {
    // Ends an earlier endless turn; otherwise showing the light twice would leave two turns on one
    // object.
    tween::Kill(*light);
    light->rotation = 0;
    light->SetActive(isShow);
    if (isShow) tween::Rotate(*light, turn, TurnSeconds).SetEase(Ease::Linear).SetLoops(Endless);
    turn = -turn;
  }
}

}  // namespace drophop::ScratchCard
