/*
 * Runs the pile as a short list drawn from a fixed pool of cards. A deal fills the list, its front
 * card is the one in play, and a routine flies that card out, drops it and raises the next,
 * dealing a full pile once the list is empty. Raising a card does not arm it; a separate call
 * does, and opens the canvas group to strokes.
 */
#include "scratchcard/cards/card_manager.h"

#include "platform/core/random.h"
#include "scratchcard/scratch_card_ball_barrage_ui.h"
#include "scratchcard/scratch_card_ui_manager.h"

namespace drophop::ScratchCard {
namespace {

constexpr float OutSeconds = 0.7f, RefillSeconds = 0.5f, UpSeconds = 0.1f;

}  // namespace

void CardManager::ImmediatelyRefreshCards(int remainingTimes) {
  // A refill may still be scaling the pile, and would overwrite the full size set here.
  tween::Kill(*cardPoolTransform);
  cardPoolTransform->SetScale(1);
  canvasGroup->blocksRaycasts = false;
  CloseHand();
  Deal(remainingTimes == 0 ? PileSize : remainingTimes);
  BringUp(0, {});
}

Routine CardManager::NextCard(Action upAction) {
  Card& leaving = CurUseCard();
  // The count rises first, so the 1st card spins away, the 2nd swings out and the 3rd spins again.
  leaving.CardOut(OutSeconds, ++outTimes % 2 == 1 ? CardOutMode::mode1 : CardOutMode::mode0);
  co_await Seconds(OutSeconds);

  leaving.object.SetActive(false);
  leaving.ResetCardPos();
  curCards.erase(curCards.begin());
  if (curCards.empty()) {
    Deal(PileSize);
    cardPoolTransform->SetScale(0);
    tween::Scale(*cardPoolTransform, 1, RefillSeconds);
    co_await Seconds(RefillSeconds);
    ScratchCardBallBarrageUI::ins->SwitchBarragePanel(true);
  }
  BringUp(UpSeconds, std::move(upAction));
}

void CardManager::Deal(int count) {
  const CardBgGroup& backgrounds = Random::Pick(cardBgGroups);
  for (const Handle<Card>& card : cardPool) card->object.SetActive(false);
  // `count` must lie in 1 to `PileSize`: the pool holds no more, and `BringUp` needs a top card.
  curCards.assign(cardPool.begin(), cardPool.begin() + count);
  for (size_t i = 0; i < curCards.size(); ++i) {
    curCards[i]->object.SetActive(true);
    // Each card becomes the first sibling in turn, so the one dealt first ends up last, on top of
    // the other.
    curCards[i]->object.SetSiblingIndex(0);
    curCards[i]->ResetCard(backgrounds[i]);
  }
}

void CardManager::BringUp(float time, Action upAction) {
  CurUseCard().CardUp(time, std::move(upAction));
  if (curCards.size() > 1) curCards[1]->CardEnter(time);
}

void CardManager::StartScrapeCard(bool isShowTip) {
  // A revealed card is never armed again: the next one comes up first.
  if (CurUseCard().scratchers->IsFinished()) return ResetCurCards([this, isShowTip] { StartScrapeCard(isShowTip); });
  canvasGroup->blocksRaycasts = true;
  Hand->SetActive(true);
  if (isShowTip) ScratchCardUIManager::ins->BreathTipSwitch(true);
  ScratchCardUIManager::ins->BtnSwitch(false);
  CurUseCard().scratchers->isCanScrapeCard = true;
}

}  // namespace drophop::ScratchCard
