/*
 * Builds the pile of scratch cards for a `CardManager`. A card is a background with symbol cells
 * around a prize panel, and its foil is added last so that it covers them. `BuildCardPile` first
 * fills in the sprites, prize looks and background pairs, then makes the cards and tells each
 * which backgrounds it may take. The scratching hand comes after the cards, so that it is drawn
 * over them.
 */
#include <algorithm>

#include "platform/kit/sparkle.h"
#include "platform/tween/animator.h"
#include "scratchcard/cards/card_manager.h"
#include "scratchcard/scene/scratch_card_scene.h"

namespace drophop::ScratchCard {
namespace {

constexpr Vec2 CardSize{860, 860};
// The foil covers three rows of three cells: the symbols, and the prize in their middle.
constexpr Vec2 FoilAt{0, -31};
// The pitch exceeds the cell by 12 across and 11 down, which is the gap between neighbours. Three
// cells thus span 2 * 244 + 232 = 720 by 2 * 221 + 210 = 652.
constexpr Vec2 CellSize{232, 210}, CellPitch{244, 221};

// A list shorter than `SymbolCount` would still compile and leave empty names at its end.
constexpr std::string_view Symbols[SymbolCount] = {"🍒", "🍋", "🍇", "🍉", "🍊", "🍓", "🔔", "💎",    "👑", "💰",
                                                   "🏆", "🍀", "🎁", "⭐", "🌈", "🚀", "🎈", "🦄", "🍭", "🍄"};
constexpr std::string_view Backgrounds[][CardManager::PileSize] = {
    {"ruby", "sapphire"}, {"emerald", "amber"}, {"lagoon", "orchid"}};

PropSlot& AddSlot(Object& face, Vec2 at) {
  Image& tile = kit::Plate(face, "slot", at, CellSize, {.tone = kit::tone::Paper, .radius = 24, .gloss = false});
  auto& slot = tile.object.Add<PropSlot>();
  slot.slotImg = tile;
  slot.propImg = kit::Picture(tile.object, "propImg", {}, {.at = {0, 4}, .size = {150, 150}});
  slot.propImg->preserveAspect = true;
  return slot;
}

rewardSlot& AddPrizePanel(Object& face) {
  Object& panel = kit::Plate(face, "curRewardSlot", {0, 0}, CellSize,
                             {.tone = kit::tone::Night, .radius = 24, .rim = kit::color::Gold, .gloss = false})
                      .object;
  auto& slot = panel.Add<rewardSlot>();
  for (Handle<Object>& light : slot.lights) {
    light =
        kit::Picture(panel, "light", Sprite("fx/rays"), {.size = {330, 330}, .color = kit::color::Gold.WithAlpha(0.6f)})
            .object;
  }
  slot.img = kit::Picture(panel, "img", {}, {.at = {0, 24}});
  slot.img->object.SetScale(0.9f);
  slot.rewardNumText = kit::Label(panel, "rewardNumText", {.at = {0, -60}, .size = 54, .room = {200, 0}});
  return slot;
}

Scratchers& AddFoil(Object& face) {
  const Sprite foil("scratchcard/foil");
  // A quick stroke often begins on the card's frame, or just beside it.
  constexpr Vec2 Reach{960, 900};
  // The face lies 31 below the card's middle, so this area reaches 50 past either side of the card
  // and 51 past its bottom, but ends 11 short of its top.
  auto& scratchers = face.AddChild("scratchers", {0, 0}, Reach).Add<Scratchers>();
  Object& cover = scratchers.object.AddChild("paintCanvas", {0, 0}, foil.Size());
  scratchers.paintCanvas = cover.Add<MaskedImage>();
  scratchers.paintCanvas->sprite = foil;
  scratchers.flakes = kit::Particles(cover, "flakes", {0, 0},
                                     {.sprite = Sprite("fx/confetti"),
                                      .rate = 60,
                                      .loop = true,
                                      .lifetime = {0.2f, 0.45f},
                                      .size = {10, 24},
                                      .speed = {200, 460},
                                      .gravity = {0, -1400},
                                      .spin = {-600, 600},
                                      .colors = {kit::color::White, kit::tone::Grey.top}});
  return scratchers;
}

Card& AddCard(Object& parent) {
  auto& card = parent.AddChild("card", {0, 0}, CardSize).Add<Card>();
  card.object.SetActive(false);
  card.cardBg = kit::Picture(card.object, "cardBg", {}, {.size = CardSize});
  kit::Label(card.object, "motto", {.text = "MATCH 2 OR MORE TO WIN", .at = {0, 366}, .size = 50, .room = {640, 0}});
  Object& face = card.object.AddChild("face", FoilAt);
  // Fills the slots in reading order and skips the middle, which belongs to the prize panel. Slots
  // 3 and 4 are therefore left and right of the panel, and slot 5 starts the bottom row at (-244,
  // -221).
  for (const float row : {1.f, 0.f, -1.f}) {
    for (const float column : {-1.f, 0.f, 1.f}) {
      if (row != 0 || column != 0) card.allPropSlots.emplace_back(AddSlot(face, Vec2{column, row} * CellPitch));
    }
  }
  card.curRewardSlot = AddPrizePanel(face);
  card.scratchers = AddFoil(face);
  return card;
}

// A finger that zigzags down the foil.
Object& AddScratchingHand(Object& pile) {
  using enum Clip::Channel;
  Object& hand = AddHand(pile, {0, 0}, 170);
  hand.rotation = 20;
  // The strokes run from 0.2 to 1.4 seconds, while the hand is opaque. It has faded out by 1.8,
  // which hides the jump from the lower right back to the upper left when the loop restarts.
  hand.Add<Animator>()
      .AddState("scratch", {.loop = true})
      .Track(hand, X, {{0.2f, -220}, {0.6f, 200}, {1, -200}, {1.4f, 220}})
      .Track(hand, Y, {{0.2f, 150}, {0.6f, 120}, {1, -90}, {1.4f, -130}})
      .Track(hand, Alpha, {{0, 0}, {0.2f, 1}, {1.5f, 1}, {1.8f, 0}});
  return hand;
}

}  // namespace

void BuildCardPile(Object& pile) {
  auto& cards = pile.Add<CardManager>();
  std::ranges::transform(Symbols, cards.propSprites.begin(), Sprite::Symbol);
  for (const rewardType type : {rewardType::coin, rewardType::money, rewardType::point, rewardType::empty}) {
    cards.prizeLooks.at(static_cast<size_t>(type)) = {IconOf(type), ColorOf(type)};
  }
  const auto background = [](std::string_view name) { return Sprite("scratchcard/card_" + std::string(name)); };
  // Unpacking into two names compiles only while `PileSize` is 2.
  for (const auto& [top, second] : Backgrounds) cards.cardBgGroups.push_back({background(top), background(second)});

  cards.cardPoolTransform = pile.AddChild("cardPoolTransform");
  cards.canvasGroup = cards.cardPoolTransform->Add<CanvasGroup>();
  for (Handle<Card>& card : cards.cardPool) card = AddCard(*cards.cardPoolTransform);
  // A pile is dealt as the screen opens, so every background that its cards may take is made ready before.
  for (size_t i = 0; i < cards.cardPool.size(); ++i) {
    // Card `i` lists the `i`-th background of each pair: ruby, emerald and lagoon for card 0.
    for (const auto& group : cards.cardBgGroups) cards.cardPool[i]->cardBg->mayShow.push_back(group.at(i));
  }
  cards.Hand = AddScratchingHand(pile);
}

}  // namespace drophop::ScratchCard
