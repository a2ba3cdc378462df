#pragma once

#include <array>
#include <vector>

#include "platform/ui/canvas.h"
#include "scratchcard/cards/card.h"

namespace drophop::ScratchCard {

// The pile: the top card, and at most one beneath it.
class CardManager : public Component {
 public:
  static constexpr int PileSize = 2;

  // The backgrounds of a pile, the top card's first.
  using CardBgGroup = std::array<Sprite, PileSize>;
  struct PrizeLook {
    Sprite sprite;
    Color color;
  };

  static inline Handle<CardManager> ins;

  CardManager() { ins = this; }

  std::array<Sprite, SymbolCount> propSprites;
  // In the order of `rewardType`. The colour of the empty kind is that of every slot without a prize.
  std::array<PrizeLook, 4> prizeLooks;
  std::vector<CardBgGroup> cardBgGroups;
  // Enough for one pile, all children of `cardPoolTransform`.
  std::array<Handle<Card>, PileSize> cardPool;
  Handle<Object> cardPoolTransform;
  // Strokes reach the cards only while it blocks the pointer; otherwise they scroll the screen.
  Handle<CanvasGroup> canvasGroup;
  Handle<Object> Hand;

  // The top card first.
  std::vector<Handle<Card>> curCards;
  Card& CurUseCard() const { return *curCards.at(0); }
  // The top card has come up, and has not been armed yet.
  bool IsTopCardWaiting() const { return CurUseCard().isCanUse && !CurUseCard().scratchers->isCanScrapeCard; }
  const PrizeLook& LookOf(rewardType type) const { return prizeLooks.at(static_cast<size_t>(type)); }

  // Lays a new pile at once: a card for each use, or a full pile to look at when there is none.
  void ImmediatelyRefreshCards(int remainingTimes);
  // Sends the top card off and brings the next one up, of a new pile if need be; then runs the action.
  void ResetCurCards(Action upAction) { StartRoutine(NextCard(std::move(upAction))); }
  // Lets the player scratch the top card.
  void StartScrapeCard(bool isShowTip);
  void CloseHand() { Hand->SetActive(false); }

 private:
  Routine NextCard(Action upAction);
  void Deal(int count);
  void BringUp(float time, Action upAction);

  int outTimes = 0;
};

}  // namespace drophop::ScratchCard
