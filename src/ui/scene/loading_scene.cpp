/*
 * Builds the loading screen from back to front: the sky, the rays, the drifting currency icons,
 * the logo, and then the progress bar with its texts. LoadingUI gets handles to the bar and two of
 * the texts, the parts that it may change while it is shown. The icons move by themselves, through
 * one looping clip on an Animator, whatever the progress.
 */
#include "foundation/scene/node_kit.h"
#include "platform/kit/sparkle.h"
#include "platform/tween/animator.h"
#include "ui/loading_ui.h"
#include "ui/scene/logo.h"
#include "ui/scene/motion.h"
#include "ui/scene/shell_scene.h"
#include "ui/ui_manager.h"

namespace drophop {
namespace {

// One icon, with its resting place and the tilt that it starts from.
struct Trinket {
  std::string_view sprite;
  Vec2 at;
  float size, tilt;
};

constexpr Trinket Trinkets[] = {
    {"icons/coin", {-390, 740}, 130, 18},  {"icons/ball", {-110, 800}, 70, 0},
    {"icons/money", {360, 760}, 170, -14}, {"icons/money", {-340, -190}, 210, 20},
    {"icons/coin", {-90, -290}, 120, -12}, {"icons/ball", {90, -150}, 96, 0},
    {"icons/coin", {350, -200}, 176, -20}, {"icons/ball", {-440, -380}, 60, 0},
    {"icons/ball", {220, -370}, 64, 0},
};

// The game's currencies, adrift around the title.
void AddTrinkets(Object& screen) {
  constexpr float DriftSeconds = 2.4f;
  Object& group = screen.AddChild("trinkets");
  Clip& drift = group.Add<Animator>().AddState("drift", {.loop = true});
  // The sign flips after each icon, so neighbours in the table drift in opposite directions: the
  // first coin goes from 718 to 762 while the ball after it goes from 822 to 778.
  float reach = 22;
  for (const auto& [sprite, at, size, tilt] : Trinkets) {
    Object& trinket = kit::Picture(group, "trinket", Sprite(sprite), {.at = at, .size = {size, size}}).object;
    motion::Sway(drift, trinket, Clip::Channel::Y, at.y - reach, at.y + reach, DriftSeconds);
    // A tilt of 18 sways to 6 and back. The balls have a tilt of 0, and so do not turn.
    motion::Sway(drift, trinket, Clip::Channel::Rotation, tilt, tilt / 3, DriftSeconds);
    reach = -reach;
  }
}

}  // namespace

void BuildLoadingScreen(Object& canvas, UIManager& ui) {
  auto& loading = kit::HiddenNode<LoadingUI>(kit::Group(canvas, "loadingUI"));
  ui.screens.loadingUI = loading;
  Object& screen = loading.object;

  constexpr Vec2 TitleAt{0, 300};
  // Keeps the pointer from whatever lies below the loading screen.
  kit::Picture(screen, "sky", Sprite("shell/backdrop")).blocksPointer = true;
  kit::Rays(screen, TitleAt, 1500, kit::tone::Pink.top.WithAlpha(0.55f));
  // Added before the logo, so that an icon that drifts near the title passes behind it.
  AddTrinkets(screen);
  BuildLogo(screen, TitleAt);

  kit::Label(screen, "caption", {.text = "Loading...", .at = {0, -540}, .size = 50});
  loading.img_value =
      kit::ShownNode(kit::ProgressBar(screen, "img_value", {0, -625}, {780, 64}, kit::tone::Orange).object);
  loading.txt_i = kit::Paragraph(screen, "txt_i",
                                 {.text = "[GameName] is played for fun and pays no real money.",
                                  .at = {0, -750},
                                  .size = 36,
                                  .room = {980, 100},
                                  .color = kit::color::Lilac});
  loading.txt_v =
      kit::Paragraph(screen, "txt_v", {.at = {0, -890}, .size = 32, .room = {400, 0}, .color = kit::color::Violet});
}

}  // namespace drophop
