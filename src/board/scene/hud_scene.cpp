/*
 * Builds the widgets that lie over the board: the collector bar with its fire button, and the main
 * HUD with its side entry, bottom row, guide and speech bubbles. The helpers create the objects,
 * several of them hidden at first, and the two public builders store references to them in
 * CollectBallUI and MainGameUI, through which the game reaches them later. BuildBoardHud needs
 * UIManager::ins, where it registers the HUD, and has to run before BuildPowerUps, which hangs the
 * advert button on MainGameUI::ins.
 */
#include "board/hud/collect_ball_ui.h"
#include "board/hud/main_game_ui.h"
#include "board/scene/board_scene.h"
#include "platform/kit/sparkle.h"
#include "platform/tween/animator.h"
#include "ui/scene/motion.h"
#include "ui/ui_manager.h"

namespace drophop {
namespace {

constexpr kit::PlateStyle BubbleStyle{.tone = kit::tone::Paper, .radius = 30, .gloss = false};

// Its pivot is the tip of the finger.
Object& AddHand(Object& parent, Vec2 at, float width) {
  Object& hand = kit::Picture(parent, "hand", Sprite("board/hand"), {.at = at, .size = {width, 0}}).object;
  // With the pivot on the fingertip, the position given by the caller is the point being touched,
  // and a flip or scale turns about that point. For a width of 170 the tip lies 0.4 * 170 = 68
  // units from the picture's left edge.
  hand.pivot = {0.4f, 0.97f};
  return hand;
}

void AddDarkText(Object& parent, std::string text, Vec2 at, Vec2 room, float size) {
  kit::Label(parent, "text",
             {.text = std::move(text),
              .at = at,
              .size = size,
              .room = room,
              .color = kit::color::Ink,
              .outline = kit::color::None});
}

// The Button goes on the entry itself, so the whole entry acts as one control. "Light" and "Tips"
// are built switched off.
Button& AddPowerBallEntry(Object& hud) {
  constexpr float Size = layout::SideButtonSize;
  Object& entry = hud.AddChild("btnPowerBall", layout::PowerBallEntry, {Size, Size});
  kit::Picture(entry, "Light", Sprite("fx/rays"), {.size = {260, 260}, .color = kit::color::Gold})
      .object.SetActive(false);
  kit::Plate(entry, "face", {0, 0}, {Size, Size + 6},
             {.tone = kit::tone::Purple, .radius = kit::Pill, .rim = kit::color::Gold, .depth = 11});
  kit::Picture(entry, "icon", Sprite("board/prizes/powerball"), {.at = {0, 6}, .size = {104, 104}});

  const Rect room = layout::PowerBallTitle;
  // The title's room is measured in the HUD's space but the label is a child of the entry, so the
  // entry's own position is taken off.
  Text& title = kit::Label(
      entry, "title",
      {.at = room.Centre() - layout::PowerBallEntry, .size = 29, .room = room.Size(), .color = kit::color::Gold});
  title.style.wrap = true;
  title.style.lineSpacing = 1;

  Object& info =
      kit::Plate(entry, "info", {-56, 50}, {42, 42},
                 {.tone = kit::tone::Green, .radius = kit::Pill, .rim = kit::color::White, .rimWidth = 3, .depth = 0})
          .object;
  kit::Label(info, "mark", {.text = "$", .size = 28, .outline = kit::tone::Green.edge});

  Object& tips =
      kit::Plate(entry, "Tips", {46, 56}, {96, 44},
                 {.tone = kit::tone::Red, .radius = kit::Pill, .rim = kit::color::White, .rimWidth = 3, .depth = 0})
          .object;
  kit::Label(tips, "text", {.text = "FREE", .size = 26, .outline = kit::tone::Red.edge});
  tips.SetActive(false);
  return entry.Add<Button>();
}

// It drops its balls from above its fingertip, left of the middle so that they meet the blocks.
Object& AddGuideStep(Object& hud) {
  Object& step = hud.AddChild("guide", {-90, 150});
  Object& touch = kit::Picture(step, "touch", Sprite("fx/ring"), {.size = {190, 190}}).object;
  Clip& ripple = step.Add<Animator>().AddState("ripple", {.loop = true});
  // The ring grows for a second and fades over the last 0.6 of it, so it is invisible when the
  // loop jumps back to the small size.
  ripple.Track(touch, Clip::Channel::Scale, {{0, 0.2f}, {1, 1, Ease::OutQuad}});
  ripple.Track(touch, Clip::Channel::Alpha, {{0.4f, 1}, {1, 0}});
  AddHand(step, {0, 0}, 170);
  Object& bubble = kit::Plate(step, "bubble", {90, -290}, {700, 112}, BubbleStyle).object;
  AddDarkText(bubble, "Tap to drop a ball. Hold for more!", {0, 4}, {640, 0}, 44);
  return step;
}

// Unfolds from the point of its tail, under a counter. Its bubble may stand aside from the tail, to keep clear of a
// button below.
Object& AddCashOutTip(Object& parent, std::string_view name, float x, std::string text, float aside = 0) {
  Object& tip = parent.AddChild(name, {x, 845});
  // The tail stays at x = 0 while the bubble moves aside. At 140 a bubble 350 wide spans -35 to
  // 315 and still covers the tail; past 175 the two would come apart.
  kit::Plate(tip, "bubble", {aside, -58}, {350, 72}, BubbleStyle);
  kit::Picture(tip, "tail", Sprite("shell/hint_tail"), {.at = {0, -14}});
  AddDarkText(tip, std::move(text), {aside, -54}, {316, 0}, 38);
  tip.SetActive(false);
  return tip;
}

// Unfolds from the point of its tail, at the redeem button.
Object& AddWheelBubble(Object& hud) {
  const Rect room = layout::WheelBubble;
  // The 22 units taken off the width are left for the tail. The origin is the middle of the room's
  // right edge, so the body ends at -22 and starts at minus the room's width, and both together
  // fill the room.
  const Vec2 size = room.Size() - Vec2{22, 0};
  Object& bubble = hud.AddChild("TurnplateBubble", room.At({1, 0.5f}));
  Object& body = kit::Plate(bubble, "body", {-22 - size.x / 2, 0}, size, BubbleStyle).object;
  // The picture points up, as in the cash-out tips, so a turn of -90 degrees aims it right.
  kit::Picture(bubble, "tail", Sprite("shell/hint_tail"), {.at = {-14, 4}}).object.rotation = -90;
  kit::Symbol(body, "wheel", "🎡", {-88, 4}, 64);
  AddDarkText(body, "Spin the\nprize wheel!", {38, 4}, {176, 72}, 30);
  // Hidden by its scale and not by SetActive as the tips are, so showing it means scaling it up.
  bubble.SetScale(0);
  return bubble;
}

void AddCollectBanner(MainGameUI& ui) {
  Object& banner = kit::Plate(ui.object, "moneyBigTips", {0, 0}, {760, 170},
                              {.tone = kit::tone::Green, .radius = 50, .rim = kit::color::Gold, .depth = 12})
                       .object;
  kit::Label(banner, "text", {.at = {0, 6}, .size = 84, .room = {690, 0}, .outline = kit::tone::Green.edge});
  // The group fades plate, text and confetti as one, because they are all inside the banner.
  ui.moneyBigTips = banner.Add<CanvasGroup>();
  ui.moneyBigTipsFx = kit::Particles(banner, "moneyBigTipsFx", {0, 0}, kit::Confetti(420));
}

}  // namespace

void BuildCollectorBar(Object& overlay) {
  auto& bar = overlay.AddChild("collectBallUI").Add<CollectBallUI>();
  const Rect room = layout::CollectorBar;
  bar.processBar = kit::ProgressBar(bar.object, "processBar", room.Centre(), room.Size());
  bar.processText = kit::Label(bar.object, "processText", {.at = room.Centre(), .size = 42});
  kit::Picture(bar.object, "icon", Sprite("board/prizes/balls"),
               {.at = room.At({0, 0.5f}) - Vec2{56, 0}, .size = {90, 0}});

  const Vec2 size = layout::FireButton.Size();
  // Button, spinner and guide hand are placed relative to the pipe, so they follow the fire button
  // when its layout changes.
  Object& pipe = bar.object.AddChild("pipe", layout::FireButton.Centre());
  bar.fireBtn = kit::Button(pipe, "fireBtn", {.label = "FIRE", .size = size, .tone = kit::tone::Orange});
  bar.fireBtnImg = bar.fireBtn->object.Require<Image>();
  // The normal look is read from the button just built, so this must come before anything swaps
  // the sprite. The empty look is made at the same size, which lets the two change places without
  // a shift.
  bar.normalBtnSpr = bar.fireBtnImg->sprite;
  bar.emptyBtnSpr = kit::PlateSprite(size, {.tone = kit::tone::Grey, .radius = kit::Pill, .depth = 11});
  bar.loadingImage = kit::Spinner(pipe, "loadingImage", {0, 4}, 64).object;
  bar.fireBtnLabel = bar.fireBtn->object.Find("label");

  bar.GuideHand = pipe.AddChild("GuideHand");
  // Upside down, and to the right of the label of the hole above.
  AddHand(*bar.GuideHand, {82, -84}, 110).scale.y = -1;
  bar.GuideHand->SetActive(false);
}

void BuildBoardHud(const Layers& layers, Object& board) {
  Object& hud = kit::Group(layers.hud, "mainGameUI");
  hud.Add<CanvasGroup>();
  auto& ui = hud.Add<MainGameUI>();
  UIManager::ins->mainGameUI = ui;

  ui.btnPowerBall = AddPowerBallEntry(hud);
  // The bottom row keeps to the window's bottom edge, as the counters keep to its top; the board stays in the middle.
  Object& bottomRow = kit::EdgeGroup(hud, "bottomRow", -1);
  ui.btnRedeem = kit::Button(bottomRow, "btnRedeem",
                             {.label = "REDEEM",
                              .at = layout::RedeemButton.Centre(),
                              .size = layout::RedeemButton.Size(),
                              .icon = Sprite("board/prizes/gift")});
  ui.btnMore = kit::RoundButton(bottomRow, "btnMore", Sprite("board/menu"), layout::MoreButton, kit::tone::Purple, 102);
  // A child of the bottom row, so that it stays beside the redeem button when the row follows the
  // window's edge.
  ui.TurnplateBubble = AddWheelBubble(bottomRow);
  ui.guide = {AddGuideStep(hud)};
  AddCollectBanner(ui);

  // Under the counters, wherever they are.
  Object& tips = kit::EdgeGroup(hud, "tips", 1);
  // One step above the floating layer, so that nothing on that layer's own canvas covers the tips.
  tips.Add<Canvas>(layers.floating.Require<Canvas>().sortingOrder + 1);
  // Right of its tail, clear of the powerball button.
  ui.coinsTips = AddCashOutTip(tips, "coinsTips", -322, "On to 5,000,000!", 140);
  ui.moneyTips = AddCashOutTip(tips, "moneyTips", 48, "On to $100!");

  // The markers share one name, so their order in the list is what tells them apart: powerball,
  // advert, scratch card. They are fixed points on the board in world units and do not follow the
  // HUD's objects.
  for (const Vec2& place : {layout::PowerBallEntry, layout::AdButton, layout::ScratchCardEntrance}) {
    ui.IconWorldPos.emplace_back(board.AddChild("iconWorldPos", layout::ToWorld(place)));
  }
}

}  // namespace drophop
