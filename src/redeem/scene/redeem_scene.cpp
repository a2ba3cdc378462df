#include "redeem/scene/redeem_scene.h"

#include "foundation/scene/node_kit.h"
#include "platform/kit/sparkle.h"
#include "redeem/redeem_ui.h"
#include "ui/ui_manager.h"

namespace drophop {
namespace {

constexpr float CounterY = 889;
// The entries lie so that a tip at the height that the page gives it hangs from its own entry.
constexpr float FirstEntryY = 175, EntryPitch = 190;

struct CounterLook {
  const char* name;
  const char* icon;
  float x, width;
  Color color;
};

void AddCounter(Object& page, const CounterLook& look, Handle<Object>& icon, Handle<Text>& text,
                Handle<Object>& gains) {
  Object& well = kit::Plate(page, look.name, {look.x, CounterY}, {look.width, 78}, kit::WellStyle(kit::Pill)).object;
  icon = kit::Picture(well, "icon", Sprite(look.icon), {.at = {28 - look.width / 2, 0}, .size = {96, 96}}).object;
  text = kit::Label(well, std::string(look.name) + "Text",
                    {.at = {30, 0}, .size = 48, .room = {look.width - 110, 0}, .color = look.color});
  gains = well.AddChild("gains", {30, -90});
}

struct EntryLook {
  const char* button;
  const char* label;
  Sprite icon;
  const char* goal;
  kit::Tone tone;
};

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
  kit::Button(row, look.button, {.label = "REDEEM", .at = {335, 4}, .size = {256, 104}, .tone = look.tone})
      .onClick.Add(&page, onClick);
  return kit::Label(row, look.label, {.at = {-50, 32}, .size = 62, .room = {490, 0}, .align = Align::Left});
}

void BuildEntries(RedeemUI& page) {
  page.BG = page.object.AddChild("BG");
  const kit::PlateStyle ribbon{.tone = kit::tone::Pink, .radius = 44, .rim = kit::color::Gold, .depth = 12};
  Object& title = kit::Plate(*page.BG, "ribbon", {0, 745}, {560, 132}, ribbon).object;
  kit::Label(title, "title", {.text = "Redeem", .at = {0, 5}, .size = 76, .outline = kit::tone::Pink.edge});
  kit::Paragraph(*page.BG, "note",
                 {.text = "Play money only: this build pays nothing and issues no gift card.",
                  .at = {0, -890},
                  .size = 34,
                  .room = {1000, 46},
                  .color = kit::color::Lilac});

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
  page.nodeTips = BuildTipNode(list, "nodeTips", {0, 0}, 960);
}

}  // namespace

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
  kit::Picture(screen, "sky", Sprite("shell/backdrop")).blocksPointer = true;

  BuildEntries(page);
  BuildWheel(page, kit::NodeButton(kit::BackButton(screen, "btnClose", {-450, 745}), page, &RedeemUI::OnBtnClose));
  BuildWheelPrize(screen);

  // Over the prize popup's mask, and under the icons that fly to them.
  Object& counters = screen.AddChild("counters");
  counters.SetSiblingIndex(screen.ChildCount() - 2);
  AddCounter(counters, {"coin", "icons/coin", -322, 356, kit::color::Gold}, page.coin, page.coinText,
             page.CoinsNumTextParent);
  AddCounter(counters, {"money", "icons/money", 48, 284, kit::color::Mint}, page.money, page.moneyText,
             page.MoneysNumTextParent);
  AddCounter(counters, {"ball", "icons/ball", 380, 280, kit::color::White}, page.ball, page.ballText,
             page.BallsNumTextParent);

  BuildRedeemPopups(canvas);
}

}  // namespace drophop
