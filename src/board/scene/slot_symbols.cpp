/*
 * Holds the table of reel symbols and builds the page that lists their prizes from it. A symbol is
 * known by its position: the slot machine copies the sprites in this order, and the page picks its
 * rows by index. BuildRewardList registers the page with UIManager::ins, which must exist by then.
 */
#include "board/scene/slot_symbols.h"

#include "board/scene/board_scene.h"
#include "ui/pages/reward_list_ui.h"
#include "ui/scene/info_page_kit.h"

namespace drophop {

// Moving or inserting an entry changes what the later indexes mean, including those in BestFirst
// and the opening symbols in BuildSlotMachine. Entries with only a sprite leave name and prize
// empty.
std::array<SlotSymbol, SlotSymbolCount> SlotSymbols() {
  return {{
      {Sprite("slots/symbols/money10"), "Cash Rush", "10 more cash blocks"},
      {Sprite("slots/symbols/ball_rain"), "Ball Rain", "24 free balls fall in 8 seconds"},
      {Sprite::Symbol("🍒")},
      {Sprite("board/blocks/ice_money"), "Frozen Dollars", "A whole row of frozen dollars"},
      {Sprite("board/blocks/bomb"), "Bombs Away", "Bombs land all over the board"},
      {Sprite::Symbol("🔔")},
      {Sprite("slots/symbols/all_money"), "Jackpot", "Every block turns into cash, and 20 free balls fall"},
      {Sprite("board/blocks/light_coin"), "Flash Coins", "Every block is a flash coin, and 20 free balls fall"},
      {Sprite::Symbol("🍋")},
      {Sprite("slots/symbols/drop20"), "Big Drop", "20 free balls fall at once"},
      {Sprite("slots/symbols/money5"), "Cash Blocks", "5 more cash blocks"},
      {Sprite::Symbol("🍇")},
      {Sprite("board/prizes/powerball"), "Powerball", "A free Powerball draw"},
      {Sprite::Symbol("🍉")},
      {Sprite("slots/symbols/drop10"), "Ball Drop", "10 free balls fall at once"},
      {Sprite("slots/symbols/stock10"), "Big Refill", "10 balls for your stock"},
      {Sprite::Symbol("🍀")},
      {Sprite::Symbol("🍊")},
      {Sprite::Symbol("🍓")},
      {Sprite("slots/symbols/stock5"), "Refill", "5 balls for your stock"},
  }};
}

void BuildRewardList(Object& canvas) {
  // Has to be kept in step with the table by hand. It lists the twelve symbols that have a name;
  // the index of any other would give a row without text.
  constexpr size_t BestFirst[] = {6, 7, 12, 3, 0, 10, 4, 1, 9, 14, 15, 19};
  // Rows are 170 high, so this pitch leaves 14 units between them.
  constexpr float Pitch = 184, Margin = 8;
  constexpr kit::PlateStyle RowStyle{.tone = kit::tone::Night, .radius = 30, .depth = 6, .gloss = false};
  constexpr kit::PlateStyle ReelStyle{.tone = kit::tone::Paper, .radius = 22, .rim = kit::color::Gold, .gloss = false};

  auto& page = kit::ScrollingInfoPage<RewardListUI>(canvas, "rewardListUI", "Slot Prizes");
  UIManager::ins->popups.rewardListUI = page;
  Object& content = *page.content->content;
  const auto symbols = SlotSymbols();
  float depth = Margin;
  for (const size_t index : BestFirst) {
    const SlotSymbol& symbol = symbols[index];
    // Rows hang from the top of the content, so their positions are negative. The first is centred
    // at -8 - 92 = -100 and the next at -284.
    Object& row = kit::Plate(content, "row", {-4, -depth - Pitch / 2}, {784, 170}, RowStyle).object.AnchorAt({0.5f, 1});
    Object& reels = kit::Plate(row, "reels", {-214, 2}, {330, 140}, ReelStyle).object;
    for (const float x : {-102.f, 0.f, 102.f}) {
      kit::Picture(reels, "symbol", symbol.sprite, {.at = {x, 4}, .size = {100, 100}});
    }
    kit::LabelOptions line{.at = {176, 44}, .size = 44, .room = {400, 0}, .align = Align::Left};
    line.text = symbol.name;
    kit::Label(row, "name", line).color = kit::color::Gold;
    kit::Paragraph(row, "prize",
                   {.text = symbol.prize, .at = {176, -26}, .size = 32, .room = {400, 84}, .align = Align::Left});
    depth += Pitch;
  }
  // Twelve rows and both margins give 8 + 12 * 184 + 8 = 2224, the height to scroll through.
  content.size.y = depth + Margin;
}

}  // namespace drophop
