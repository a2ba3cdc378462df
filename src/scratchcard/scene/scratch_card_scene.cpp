/*
 * Assembles the activity on an object of its own: first the data, then the clock, then the UI
 * manager, whose handles are filled as the entrance and the screen are built. `UIManager::ins` and
 * its `mainGameUI` must exist before `BuildScratchCard` runs, because the entrance hangs on the
 * board's display. The icon, colour and hand helpers give the separately built parts one common
 * look.
 */
#include "scratchcard/scene/scratch_card_scene.h"

#include "board/hud/main_game_ui.h"
#include "board/scene/board_layout.h"
#include "platform/kit/sparkle.h"
#include "platform/scene/scene.h"
#include "scratchcard/data_manager.h"
#include "scratchcard/scratch_card_manager.h"
#include "scratchcard/scratch_card_ui_manager.h"
#include "scratchcard/time_manager.h"
#include "ui/scene/motion.h"
#include "ui/ui_manager.h"

namespace drophop {
namespace ScratchCard {
namespace {

ScratchCardManager& BuildEntrance(Object& hud) {
  constexpr float Size = layout::SideButtonSize;
  auto& manager = hud.AddChild("scratchCardManager").Add<ScratchCardManager>();
  Object& entrance = manager.object.AddChild("enterBtn", layout::ScratchCardEntrance, {Size, Size});
  // The entrance starts hidden, and so do its light and hand, until something activates them.
  entrance.SetActive(false);
  manager.enterBtn = entrance.Add<Button>();

  manager.light =
      kit::Picture(entrance, "light", Sprite("fx/rays"), {.size = {400, 400}, .color = kit::color::Gold}).object;
  kit::Particles(*manager.light, "glints", {0, 0}, kit::Twinkle({280, 280}, 40, 16));
  manager.light->SetActive(false);
  kit::Plate(entrance, "face", {0, 0}, {Size, Size + 6},
             {.tone = kit::tone::Blue, .radius = kit::Pill, .rim = kit::color::Gold, .depth = 11});
  Object& ticket =
      kit::Picture(entrance, "enterImg", Sprite("scratchcard/ticket"), {.at = {0, 5}, .size = {106, 0}}).object;
  ticket.rotation = 12;

  const kit::PlateStyle badge{
      .tone = kit::tone::Red, .radius = kit::Pill, .rim = kit::color::White, .rimWidth = 3, .depth = 0};
  manager.freeText = kit::Plate(entrance, "freeText", {52, 48}, {104, 46}, badge).object;
  kit::Label(*manager.freeText, "text", {.text = "FREE", .size = 30, .outline = kit::tone::Red.edge});

  manager.hand = AddHand(entrance, {36, -30}, 62);
  manager.hand->rotation = 35;
  manager.hand->SetActive(false);

  constexpr float IdleSeconds = 2.4f;
  Clip& idle = entrance.Add<Animator>().AddState("idle", {.loop = true});
  // The shake ends after 0.75 seconds at the 12 degrees it began with, so the ticket rests for the
  // remainder of the 2.4-second idle and the loop has no jump.
  idle.Track(ticket, Clip::Channel::Rotation, {{0, 12}, {0.15f, 24}, {0.35f, 0}, {0.55f, 20}, {0.75f, 12}});
  motion::Sway(idle, *manager.hand, Clip::Channel::Scale, 1, 0.84f, IdleSeconds);
  return manager;
}

}  // namespace

// The table follows the order of `rewardType`. The index is not checked, so a new kind needs an
// entry both here and in `ColorOf`.
Sprite IconOf(rewardType type) {
  constexpr std::string_view Icons[] = {"icons/coin", "icons/money", "scratchcard/point", "scratchcard/no_prize"};
  return Sprite(Icons[static_cast<size_t>(type)]);
}

Color ColorOf(rewardType type) {
  constexpr Color Colors[] = {kit::color::Gold, kit::color::Mint, Color::Rgb(0xFFB3D9), Color::Rgb(0xDAD8EA)};
  return Colors[static_cast<size_t>(type)];
}

Object& AddHand(Object& parent, Vec2 at, float width) {
  Object& hand = kit::Picture(parent, "hand", Sprite("board/hand"), {.at = at, .size = {width, 0}}).object;
  // Turning and scaling happen about the pivot, so the fingertip stays on its target while the
  // entrance's hand pulses between 1 and 0.84.
  hand.pivot = {0.4f, 0.97f};
  return hand;
}

}  // namespace ScratchCard

void BuildScratchCard(const Layers& layers) {
  Object& activity = Scene::Current().Root().AddChild("scratchCard");
  activity.Add<ScratchCard::DataManager>(ScratchCard::Tables::ParseJson());
  activity.Add<ScratchCard::TimeManager>();
  auto& ui = activity.Add<ScratchCard::ScratchCardUIManager>();
  ui.scratchCardManager = ScratchCard::BuildEntrance(UIManager::ins->mainGameUI->object);
  ScratchCard::BuildScreen(layers.pages, ui);
  // Comes after `BuildScreen`, which sets `ScratchCardUI`; before that there is no page to
  // register.
  UIManager::ins->UISecondPage.push_back(ui.ScratchCardUI);
}

}  // namespace drophop
