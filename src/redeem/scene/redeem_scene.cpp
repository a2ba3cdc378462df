/*
 * Builds the redeem page from back to front: the sky, the wheel, the entries, the prize popup, the
 * counters and the icons that fly to them. `BuildRedeem` runs the steps and fills the handles of
 * `RedeemUI`, which the page and the wheel's effects use afterwards. The steps depend on each
 * other, since the wheel is placed by the entries' `BG` and the counters by the last children that
 * the prize step adds. `UIManager::ins` must exist before the call.
 */
#include "redeem/scene/redeem_scene.h"

#include "foundation/scene/node_kit.h"
#include "platform/kit/sparkle.h"
#include "redeem/redeem_ui.h"
#include "ui/scene/counter_well.h"
#include "ui/ui_manager.h"

namespace drophop {
namespace {

// The entries lie so that a tip at the height that the page gives it hangs from its own entry.
constexpr float FirstEntryY = 175, EntryPitch = 190;

// Fills the page's three handles for one balance through the reference parameters. `gains` hangs
// from the well itself, 30 to the right and 90 down, and so moves along with it.
void AddCounter(Object& page, const CounterLook& look, Handle<Object>& icon, Handle<Text>& text,
                Handle<Object>& gains) {
  const CounterWell counter = AddCounterWell(page, look);
  icon = counter.icon;
  text = counter.text;
  gains = counter.well.AddChild("gains", {30, -90});
}

struct EntryLook {
  const char* button;
  const char* label;
  Sprite icon;
  const char* goal;
  kit::Tone tone;
};

// Builds one row and returns its label, so that the page can write the balance or progress there
// later. `place` counts from the top: places 0, 1 and 2 give heights of 175, -15 and -205 within
// the list.
Text& AddEntry(RedeemUI& page, Object& list, int place, const EntryLook& look, void (RedeemUI::*onClick)()) {
  const kit::PlateStyle style{
      .tone = kit::tone::Night, .radius = 44, .rim = look.tone.top, .rimWidth = 5, .depth = 10, .gloss = false};
  Object& row =
      kit::Plate(list, "entry", {0, FirstEntryY - EntryPitch * static_cast<float>(place)}, {980, 172}, style).object;
  kit::Glow(row, {-385, 4}, 220, look.tone.top.WithAlpha(0.55f));
  kit::Picture(row, "icon", look.icon, {.at = {-385, 4}, .size = {128, 128}});
  kit::Paragraph(row, "goal",
                 {.text = look.goal,
                  .at = {-50, -34},
                  .size = 34,
                  .room = {490, 44},
                  .color = kit::color::Lilac,
                  .align = Align::Left});
  // The click goes to the page, not to the row, so the three entries can share this code and
  // differ in the method passed in.
  kit::Button(row, look.button, {.label = "REDEEM", .at = {335, 4}, .size = {256, 104}, .tone = look.tone})
      .onClick.Add(&page, onClick);
  return kit::Label(row, look.label, {.at = {-50, 32}, .size = 62, .room = {490, 0}, .align = Align::Left});
}

void BuildEntries(RedeemUI& page) {
  page.BG = page.object.AddChild("BG");
  kit::Ribbon(*page.BG, "ribbon", {.title = "Redeem", .at = {0, 745}, .size = {560, 132}, .textSize = 76});
  kit::Paragraph(*page.BG, "note",
                 {.text = "Play money only: this build pays nothing and issues no gift card.",
                  .at = {0, -890},
                  .size = 34,
                  .room = {1000, 46},
                  .color = kit::color::Lilac});

  // The rows and the tip share this parent, so a tip's height is measured on the same scale as the
  // rows.
  Object& list = page.BG->AddChild("entries", {0, 385});
  page.txtCoin = AddEntry(
      page, list, 0, {"btnCoin", "txtCoin", Sprite("icons/coin"), "Gift card at 5,000,000 coins", kit::tone::Orange},
      &RedeemUI::OnBtnCoin);
  page.txtMoney =
      AddEntry(page, list, 1, {"btnMoney", "txtMoney", Sprite("icons/money"), "Cash out at $100", kit::tone::Green},
               &RedeemUI::OnBtnMoney);
  page.txtPowerball = AddEntry(
      page, list, 2, {"btnPowerBall", "txtPowerball", Sprite::Symbol("🎱"), "Match all six numbers", kit::tone::Blue},
      &RedeemUI::OnBtnPowerBall);
  // Comes after the rows so that the bubble lies over the entries below the one it hangs from.
  page.nodeTips = BuildTipNode(list, "nodeTips", {0, 0}, 960);
}

}  // namespace

// The bubble is 164 high with its middle 104 down, so it reaches from 22 to 186 below `at`, and
// the tail fills the gap above it. A caller that places a tip must leave that much room
// underneath.
Vrex::Node& BuildTipNode(Object& parent, std::string_view name, Vec2 at, float width) {
  Object& tip = parent.AddChild(name, at);
  kit::Plate(tip, "bubble", {0, -104}, {width, 164}, {.tone = kit::tone::Paper, .radius = 34, .gloss = false});
  kit::Picture(tip, "tail", Sprite("shell/hint_tail"), {.at = {0, -14}});
  kit::Paragraph(tip, "text", {.at = {0, -101}, .size = 44, .room = {width - 70, 124}, .color = kit::color::Ink})
      .style.weight = FontWeight::Bold;
  return kit::HiddenNode(tip);
}

void BuildRedeem(Object& canvas) {
  auto& page = kit::Popup<RedeemUI>(canvas, "redeemUI", {});
  UIManager::ins->popups.redeemUI = page;
  UIManager::ins->UISecondPage.emplace_back(page.object);
  Object& screen = page.object;
  // The game's own sky in place of the dimmed board.
  screen.Find("dim")->Require<Image>().SetEnabled(false);
  // Stops taps that miss the page's buttons, which would otherwise fall through to what lies
  // below.
  kit::Picture(screen, "sky", Sprite("shell/backdrop")).blocksPointer = true;

  // Has to run before `BuildWheel`, which reads the place of the `BG` created here.
  BuildEntries(page);
  BuildWheel(page, kit::NodeButton(kit::BackButton(screen, "btnClose", {-450, 745}), page, &RedeemUI::OnBtnClose));
  BuildWheelPrize(screen);

  // Over the prize popup's mask, and under the icons that fly to them.
  Object& counters = screen.AddChild("counters");
  // `BuildWheelPrize` has just added `prize` and `flights` as the last children. With ten
  // children, `counters` moves from index 9 to 8, which puts it between those two; a child added
  // in between would upset this.
  counters.SetSiblingIndex(screen.ChildCount() - 2);
  AddCounter(counters, {"coin", "coinText", Sprite("icons/coin"), -322, 356, kit::color::Gold}, page.coin,
             page.coinText, page.CoinsNumTextParent);
  AddCounter(counters, {"money", "moneyText", Sprite("icons/money"), 48, 284, kit::color::Mint}, page.money,
             page.moneyText, page.MoneysNumTextParent);
  AddCounter(counters, {"ball", "ballText", Sprite("icons/ball"), 380, 280, kit::color::White}, page.ball,
             page.ballText, page.BallsNumTextParent);

  BuildRedeemPopups(canvas);
}

}  // namespace drophop
