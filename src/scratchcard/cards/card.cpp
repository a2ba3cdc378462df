/*
 * Runs one card of the scratch pile. ResetCard draws new content and restores the pose, CardEnter
 * puts the card at the back, CardUp brings it to the front and opens it for use, GetReward pays
 * its prize and CardOut throws it off. The drawn prize stays in `prizeReward` from the reset until
 * the payment.
 */
#include "scratchcard/cards/card.h"

#include <utility>

#include "foundation/helpers/enum_names.h"
#include "scratchcard/data_manager.h"
#include "scratchcard/scratch_card_manager.h"
#include "services/q_sdk.h"

namespace drophop::ScratchCard {
namespace {

constexpr Vec2 Middle{0.5f, 0.5f};
// Degrees: a fresh card, one that starts to enter, and the second of the pile.
constexpr float FreshTilt = 21, EnteringTilt = 14, SecondTilt = 7;

}  // namespace

void Card::ResetCard(Sprite background) {
  // A card put away half-scratched still pays what its spent use has earned.
  prizeGain = {};
  // Has to follow the release of `prizeGain`, because it overwrites the prize drawn before.
  SetCardContent();
  scratchers->Reset();
  cardBg->sprite = background;
  isCanUse = false;
  ResetCardPos();
}

void Card::SetCardContent() {
  DataManager& engine = *DataManager::ins;
  const bool isGetPrize = engine.IsGetPrize();
  const Reward& drawn = engine.GetReward();
  const std::vector<Reward> curRewardList = engine.GetPropList(drawn);
  prizeReward = drawn;
  curRewardSlot->Show(prizeReward);
  // at() throws if the list is longer than the slots; with a shorter list, the slots left over
  // keep what they showed.
  for (size_t i = 0; i < curRewardList.size(); ++i) {
    // The flag is set for props with the prize's icon, and for none of them when the draw wins
    // nothing.
    allPropSlots.at(i)->Show(curRewardList[i], isGetPrize && curRewardList[i].icon == prizeReward.icon);
  }
}

void Card::ResetCardPos() {
  // A tween still running from CardOut would otherwise go on changing the pose restored below.
  tween::Kill(object);
  object.pivot = Middle;
  object.position = {0, 0};
  object.SetScale(1);
  object.rotation = FreshTilt;
}

void Card::CardEnter(float time) {
  ResetCardPos();
  // The first sibling is drawn first, so the card enters beneath the others.
  object.SetSiblingIndex(0);
  object.rotation = EnteringTilt;
  TurnTo(SecondTilt, time, {});
}

void Card::CardUp(float time, Action action) {
  object.SetAsLastSibling();
  TurnTo(0, time, [this, action = std::move(action)] {
    // Set when the turn ends, so a card still moving is not yet usable.
    isCanUse = true;
    if (action) action();
  });
}

// With a time of 0 or less the action runs before this returns, so callers must be ready for it at
// once.
void Card::TurnTo(float degrees, float time, Action action) {
  if (time > 0) {
    tween::Rotate(object, degrees, time).SetEase(Ease::Linear).OnComplete(std::move(action));
    return;
  }
  object.rotation = degrees;
  if (action) action();
}

void Card::CardOut(float time, CardOutMode mode) {
  const Vec2 size = object.size;
  if (mode == CardOutMode::mode0) {
    constexpr Vec2 Hinge{-0.5f, 1.5f};
    constexpr float SwingDegrees = -60;
    object.pivot = Hinge;
    // Moving the pivot alone would shift the card. The offset (-1, 1) times the size cancels that:
    // a card of 400 by 600 is placed at (-400, 600) and appears where it was.
    object.position = (Hinge - Middle) * size;
    tween::Rotate(object, SwingDegrees, time);
  } else {
    // The spin and the shrinking keep their own lengths; `time` governs the move alone.
    constexpr float SpinSeconds = 2, ShrinkSeconds = 0.5f;
    tween::Move(object, -size / 2.f, time);
    tween::Rotate(object, -360, SpinSeconds).SetEase(Ease::Linear);
    tween::Scale(object, 0, ShrinkSeconds).SetEase(Ease::Linear);
  }
}

void Card::GetReward() {
  // A prize not held earlier is held now, so AddPrize is given a pending gain either way.
  if (!prizeGain.IsPending()) HoldPrize();
  // The exchange leaves `prizeGain` empty, so the next ResetCard has nothing left to pay a second
  // time.
  ScratchCardManager::AddPrize(prizeReward, std::exchange(prizeGain, {}));
  curRewardSlot->ShowLight(prizeReward.Pays());
  // The balances are those before the prize, which lands later.
  Q_SDK::TaEventLog("cardPrize", {{"curMoney", DataManager::CurMoney.Get() / 100.0},
                                  {"curCoin", DataManager::CurCoin.Get()},
                                  {"curPoint", DataManager::CurPoint.Get()},
                                  {"prizeType", NameOf(prizeReward.type)},
                                  {"prizeNum", prizeReward.num}});
}

}  // namespace drophop::ScratchCard
