/*
 * Builds the prize popup and the pools of icons that fly to the counters. `BuildPrizePopup` has to
 * run first, because it creates the `EffectManager` whose constructor sets `ins`, and
 * `BuildPrizeFlights` stores its pools through that handle. The two are separate so that the
 * screen can add its counters in between, above the popup but below the flying icons.
 */
#include "platform/kit/sparkle.h"
#include "scratchcard/prizes/effect_manager.h"
#include "scratchcard/scene/scratch_card_scene.h"
#include "ui/scene/motion.h"

namespace drophop::ScratchCard {
namespace {

// Leaves out `empty`, whose index 3 would fall outside the three pools.
constexpr rewardType PayingKinds[] = {rewardType::coin, rewardType::money, rewardType::point};

struct Streamer {
  std::string_view sprite;
  Vec2 at;
  float tilt, scale;
};
// Those of the right side; the left side is their mirror image.
constexpr Streamer Streamers[] = {{"scratchcard/streamer_gold", {330, 640}, -30, 0.9f},
                                  {"scratchcard/streamer_blue", {465, 400}, -14, 0.75f},
                                  {"scratchcard/streamer_pink", {420, 50}, 16, 1},
                                  {"scratchcard/streamer_gold", {450, -250}, 34, 0.7f}};

// `side` is 1 or -1 and flips the position, the horizontal scale and the rotation together, as a
// mirror image needs all three. The blue streamer at 465 with a tilt of -14 becomes one at -465
// with a tilt of 14.
ClipPlayer& AddRibbons(Object& popup, float side, float swaySeconds) {
  using enum Clip::Channel;
  auto& player = popup.AddChild("ribbons").Add<ClipPlayer>();
  Clip& clip = player.AddClip(EffectManager::RibbonClip);
  float drift = 26;
  for (const auto& [sprite, at, tilt, scale] : Streamers) {
    Object& streamer = kit::Picture(player.object, "streamer", Sprite(sprite), {.at = {at.x * side, at.y}}).object;
    streamer.scale = {scale * side, scale};
    // Flipping the sign makes neighbours sway in opposite directions. The first streamer gets -26
    // and moves from 666 to 614, the second gets 26 and moves from 374 to 426.
    drift = -drift;
    motion::Sway(clip, streamer, Y, at.y - drift, at.y + drift, swaySeconds);
    motion::Sway(clip, streamer, Rotation, (tilt - drift / 2) * side, (tilt + drift / 2) * side, swaySeconds);
  }
  return player;
}

// The amount stays blank because `RewardUI::Show` writes it into the `Text` that it finds among
// the row's children. Another label in this row could be picked up instead.
Object& AddRow(Object& popup, rewardType type, std::string_view name, std::string_view textName) {
  Object& row = popup.AddChild(name);
  kit::Picture(row, "icon", IconOf(type), {.at = {0, -10}, .size = {300, 300}});
  kit::Label(row, textName, {.at = {0, -255}, .size = 150, .room = {700, 0}, .color = ColorOf(type)});
  return row;
}

Object& AddEmptyRow(Object& popup) {
  Object& row = popup.AddChild("panEmpty");
  kit::Picture(row, "icon", IconOf(rewardType::empty), {.at = {0, 160}, .size = {300, 300}});
  kit::Label(row, "title", {.text = "No match", .at = {0, -100}, .size = 110});
  kit::Label(row, "note", {.text = "Better luck next card!", .at = {0, -220}, .size = 52, .color = kit::color::Lilac});
  return row;
}

}  // namespace

void BuildPrizePopup(Object& screen) {
  auto& effects = kit::Group(screen, "effectManager").Add<EffectManager>();
  // The dim is a sibling of the popup, so hiding the popup leaves it on; it has to be switched
  // separately.
  effects.maskBg = kit::Dim(effects.object, 0.8f).object;
  effects.maskBg->SetActive(false);
  effects.iconList = {Sprite("scratchcard/title_one_star"), Sprite("scratchcard/title_two_stars"),
                      Sprite("scratchcard/title_three_stars"), Sprite("scratchcard/title_crown")};

  Object& popup = effects.object.AddChild("rewardUI");
  popup.SetActive(false);
  auto& ui = popup.Add<RewardUI>();
  effects.rewardUI = ui;
  kit::Glow(popup, {0, -60}, 1200, kit::color::Ink);
  ui.imgLight = kit::Picture(popup, "imgLight", Sprite("fx/rays"),
                             {.at = {0, -10}, .size = {880, 880}, .color = kit::color::Gold});
  // The different sway times keep the two sides from moving in step.
  effects.sgps = {AddRibbons(popup, -1, 2.2f), AddRibbons(popup, 1, 2.6f)};
  ui.imgTitle = kit::Picture(popup, "imgTitle", effects.iconList.front());
  ui.imgTitle->object.Add<CanvasGroup>();
  kit::Label(ui.imgTitle->object, "text", {.text = "YOU WIN!", .at = {0, -86}, .size = 88});
  ui.rows = {AddRow(popup, rewardType::coin, "panCoin", "txtCoin"),
             AddRow(popup, rewardType::money, "panMoney", "txtMoney"),
             AddRow(popup, rewardType::point, "panPoint", "txtPoint"), AddEmptyRow(popup)};
  ui.confetti = kit::Particles(popup, "confetti", {0, 0}, kit::Confetti(620, 70));
  ui.btnContinue = kit::Button(popup, "btnContinue", {.label = "CONTINUE", .at = {0, -500}, .size = {520, 144}});
  ui.btnContinue->onClick.Add(&effects, &EffectManager::OnBtnContinueClickEvent);
}

void BuildPrizeFlights(Object& screen) {
  for (const rewardType type : PayingKinds) {
    auto& pool = screen.AddChild("pool", {0, 0}, {620, 480}).Add<IconPool>();
    // The sprite is captured by value, since the pool may call this after the loop has ended.
    pool.icon = [sprite = IconOf(type)](Object& icon) {
      icon.size = {104, 104};
      icon.Add<Image>(sprite);
    };
    EffectManager::ins->poolList.at(static_cast<size_t>(type)) = pool;
  }
}

}  // namespace drophop::ScratchCard
