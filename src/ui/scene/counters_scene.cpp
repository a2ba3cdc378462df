#include "foundation/scene/node_kit.h"
#include "ui/display_currency.h"
#include "ui/scene/shell_scene.h"
#include "ui/ui_manager.h"

namespace drophop {
namespace {

constexpr float RowY = 889;

struct CounterLook {
  std::string name;
  std::string_view icon;
  float x, width;
  Color color;
  // Kept free at the right end.
  float margin = 22;
};

struct Counter {
  Button& button;
  Text& text;
  Object& icon;
};

Counter AddCounter(DisplayCurrency& bar, const CounterLook& look, void (DisplayCurrency::*onClick)()) {
  constexpr float IconSize = 96;
  Object& well =
      kit::Plate(bar.object, "btn" + look.name, {look.x, RowY}, {look.width, 78}, kit::WellStyle(kit::Pill)).object;
  auto& button = well.Add<Button>();
  button.onClick.Add(&bar, onClick);

  const float iconX = 28 - look.width / 2;
  const float left = iconX + IconSize / 2 + 6, right = look.width / 2 - look.margin;
  return {button,
          kit::Label(well, "txt" + look.name,
                     {.at = {(left + right) / 2, 0}, .size = 48, .room = {right - left, 0}, .color = look.color}),
          kit::Picture(well, "icon", Sprite(look.icon), {.at = {iconX, 0}, .size = {IconSize, IconSize}}).object};
}

// A bubble that unfolds from the point of its tail, under a counter; `shift` moves its body sideways.
Vrex::Node& AddHint(Object& bar, std::string_view name, float x, float shift) {
  Object& hint = bar.AddChild(name, {x, RowY - 44});
  kit::Plate(hint, "bubble", {shift, -66}, {700, 88}, {.tone = kit::tone::Paper, .radius = 30, .gloss = false});
  kit::Picture(hint, "tail", Sprite("shell/hint_tail"), {.at = {0, -14}});
  kit::Label(hint, "text",
             {.at = {shift, -63}, .size = 38, .room = {650, 0}, .color = kit::color::Ink, .outline = kit::color::None});
  return kit::HiddenNode(hint);
}

}  // namespace

void BuildCountersBar(Object& canvas, UIManager& ui) {
  auto& bar = kit::ShownNode<DisplayCurrency>(kit::Group(canvas, "displayCurrency"));
  ui.displayCurrency = bar;

  const Counter coin =
      AddCounter(bar, {"Coin", "icons/coin", -322, 356, kit::color::Gold}, &DisplayCurrency::OnBtnCoin);
  bar.btnCoin = coin.button;
  bar.txtCoin = coin.text;
  bar.coinIcon = coin.icon;

  const Counter money =
      AddCounter(bar, {"Money", "icons/money", 48, 284, kit::color::Mint}, &DisplayCurrency::OnBtnMoney);
  bar.btnMoney = money.button;
  bar.txtMoney = money.text;
  bar.moneyIcon = money.icon;

  const Counter ball =
      AddCounter(bar, {"Ball", "icons/ball", 380, 280, kit::color::White, 72}, &DisplayCurrency::OnBtnBall);
  bar.btnBall = ball.button;
  bar.txtBall = ball.text;
  bar.ballIcon = ball.icon;
  kit::Picture(ball.button.object, "plus", Sprite("shell/plus"), {.at = {101, 0}});

  bar.txtBallCd = kit::Label(bar.object, "txtBallCd", {.at = {404, 826}, .size = 30, .color = kit::color::Lilac});
  bar.txtBallCd->object.SetActive(false);

  // A hint covers what floats over the board.
  Object& hints = kit::Group(bar.object, "hints");
  hints.Add<Canvas>(7);
  bar.nodeCoinTip = AddHint(hints, "nodeCoinTip", -322, 155);
  bar.txtCoinTip = bar.nodeCoinTip->object.GetInChildren<Text>();
  bar.nodeMoneyTip = AddHint(hints, "nodeMoneyTip", 48, -48);
  bar.txtMoneyTip = bar.nodeMoneyTip->object.GetInChildren<Text>();

  ui.coinsNumTextParent = hints.AddChild("coinsNumTextParent", {-290, RowY - 90});
  ui.ballsNumTextParent = hints.AddChild("ballsNumTextParent", {262, RowY - 90});
}

}  // namespace drophop
