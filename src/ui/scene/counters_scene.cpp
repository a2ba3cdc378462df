/*
 * Builds the bar of balances at the window's top and hands its texts, icons, buttons and hints to
 * DisplayCurrency, which also receives the clicks. Each counter is a well from AddCounterWell that
 * AddCounter turns into a button. The hints and the parents of the changing numbers go into a
 * group with a canvas of its own, so that they can lie above things that the counters themselves
 * do not cover.
 */
#include "foundation/scene/node_kit.h"
#include "ui/display_currency.h"
#include "ui/scene/counter_well.h"
#include "ui/scene/shell_scene.h"
#include "ui/ui_manager.h"

namespace drophop {
namespace {

// A counter that is also a button.
CounterWell AddCounter(DisplayCurrency& bar, const CounterLook& look, Handle<Button>& button,
                       void (DisplayCurrency::*onClick)()) {
  const CounterWell counter = AddCounterWell(bar.object, look);
  // The button sits on the well itself, so the whole pill can be pressed, and not just the icon.
  button = counter.well.Add<Button>();
  button->onClick.Add(&bar, onClick);
  return counter;
}

// A bubble that unfolds from the point of its tail, under a counter; `shift` moves its body sideways.
Vrex::Node& AddHint(Object& bar, std::string_view name, float x, float shift) {
  Object& hint = bar.AddChild(name, {x, CounterRowY - 44});
  kit::Plate(hint, "bubble", {shift, -66}, {700, 88}, {.tone = kit::tone::Paper, .radius = 30, .gloss = false});
  kit::Picture(hint, "tail", Sprite("shell/hint_tail"), {.at = {0, -14}});
  kit::Label(hint, "text",
             {.at = {shift, -63}, .size = 38, .room = {650, 0}, .color = kit::color::Ink, .outline = kit::color::None});
  return kit::HiddenNode(hint);
}

}  // namespace

void BuildCountersBar(Object& canvas, UIManager& ui) {
  // At the window's top, however tall it is.
  auto& bar = kit::ShownNode<DisplayCurrency>(kit::EdgeGroup(canvas, "displayCurrency", 1));
  ui.displayCurrency = bar;

  // The positions and widths leave 50 units between the wells: coins take -500 to -144, money -94
  // to 190 and balls 240 to 520.
  const CounterWell coin = AddCounter(bar, {"btnCoin", "txtCoin", Sprite("icons/coin"), -322, 356, kit::color::Gold},
                                      bar.btnCoin, &DisplayCurrency::OnBtnCoin);
  bar.txtCoin = coin.text;
  bar.coinIcon = coin.icon;

  const CounterWell money = AddCounter(bar, {"btnMoney", "txtMoney", Sprite("icons/money"), 48, 284, kit::color::Mint},
                                       bar.btnMoney, &DisplayCurrency::OnBtnMoney);
  bar.txtMoney = money.text;
  bar.moneyIcon = money.icon;

  // The margin of 72 keeps the number off the plus sign: the text's room ends at 140 - 72 = 68,
  // and the plus is centred at 101.
  const CounterWell ball =
      AddCounter(bar, {"btnBall", "txtBall", Sprite("icons/ball"), 380, 280, kit::color::White, 72}, bar.btnBall,
                 &DisplayCurrency::OnBtnBall);
  bar.txtBall = ball.text;
  bar.ballIcon = ball.icon;
  kit::Picture(ball.well, "plus", Sprite("shell/plus"), {.at = {101, 0}});

  bar.txtBallCd = kit::Label(bar.object, "txtBallCd", {.at = {404, 826}, .size = 30, .color = kit::color::Lilac});
  bar.txtBallCd->object.SetActive(false);

  // A hint covers what floats over the board.
  Object& hints = kit::Group(bar.object, "hints");
  // One above the floating layer's 6 in Layers, and still below the pages at 10.
  hints.Add<Canvas>(7);
  // Shifted by 155, the bubble spans -517 to 183, while its tail stays under the coin counter at
  // -322. Unshifted it would reach out to -672.
  bar.nodeCoinTip = AddHint(hints, "nodeCoinTip", -322, 155);
  bar.txtCoinTip = bar.nodeCoinTip->object.GetInChildren<Text>();
  bar.nodeMoneyTip = AddHint(hints, "nodeMoneyTip", 48, -88);
  bar.txtMoneyTip = bar.nodeMoneyTip->object.GetInChildren<Text>();

  ui.coinsNumTextParent = hints.AddChild("coinsNumTextParent", {-290, CounterRowY - 90});
  ui.ballsNumTextParent = hints.AddChild("ballsNumTextParent", {262, CounterRowY - 90});
}

}  // namespace drophop
