/*
 * Builds the angel popup and the manager that owns its settings. BuildAngel makes the manager in
 * the board's world and the page on the pages layer, then hands the same page to the manager and
 * to UIManager, which must already exist. The figure on the page is animated by three clips that
 * share its objects, so the poses at which one clip ends and the next begins have to agree.
 */
#include "board/angel/angel_mgr.h"
#include "board/scene/board_scene.h"
#include "foundation/scene/node_kit.h"
#include "platform/kit/sparkle.h"
#include "platform/tween/clip_player.h"
#include "ui/scene/motion.h"
#include "ui/ui_manager.h"

namespace drophop {
namespace {

using enum Clip::Channel;

constexpr float ArrivalSeconds = 1, HoverSeconds = 2;

// Wing beats that fill the time, from and to the pose that the wing was built in.
void Flap(Clip& clip, Object& wing, float side, int beats, float seconds) {
  std::vector<Clip::Key> keys;
  // Two keys a beat and one to close: 2 beats in 0.5 s give keys at 0, 0.125, 0.25, 0.375 and 0.5
  // s, at 0, 24, 0, 24 and 0 in size. Even keys are the rest pose, so the last one hands over to
  // the next clip without a jump. The sign of side makes the two wings turn opposite ways.
  for (int i = 0; i <= 2 * beats; ++i) {
    keys.push_back({seconds * static_cast<float>(i) / static_cast<float>(2 * beats), i % 2 == 0 ? 0 : -24 * side});
  }
  clip.Track(wing, Rotation, std::move(keys));
}

// She flies down with a present, hovers over a cloud, and leaves upwards.
ClipPlayer& BuildSkeleton(Object& page) {
  auto& player = page.AddChild("skeleton", {0, 220}).Add<ClipPlayer>();
  Clip& appear = player.AddClip(AngelUI::AppearClip);
  Clip& standby = player.AddClip(AngelUI::StandbyClip);
  Clip& disappear = player.AddClip(AngelUI::DisappearClip);

  // The light is the angel's sibling, not her parent or child, so it keeps its place while she
  // flies and sways.
  Object& light = player.object.AddChild("light");
  kit::Glow(light, {0, 0}, 1000, kit::color::Sky.WithAlpha(0.55f));
  kit::Rays(light, {0, 0}, 900);
  kit::Picture(light, "cloud", Sprite("angel/cloud"), {.at = {0, -350}});
  kit::Particles(light, "glints", {0, 0}, kit::Twinkle({820, 820}, 70, 12));
  motion::PopIn(appear, light, 0.3f, 0.6f);
  disappear.Track(light, Scale, {{0, 1}, {0.4f, 0, Ease::InBack}});

  Object& angel = player.object.AddChild("angel");
  for (const float side : {-1.f, 1.f}) {
    Object& wing = kit::Picture(angel, "wing", Sprite("angel/wing"), {.at = {side * 50, -40}, .size = {350, 0}}).object;
    // The pivot lies near the right end of the picture, where the wing meets the body, and both
    // the beat and the mirroring work about it. The left wing (side -1) gets scale 1 and shows as
    // drawn; the right one is flipped.
    wing.pivot = {0.94f, 0.26f};
    wing.scale.x = -side;
    Flap(appear, wing, side, 3, ArrivalSeconds);
    Flap(standby, wing, side, 2, HoverSeconds);
    Flap(disappear, wing, side, 2, 0.5f);
  }
  kit::Picture(angel, "body", Sprite("angel/body"), {.at = {0, -110}});
  Object& head = kit::Picture(angel, "head", Sprite("angel/head"), {.at = {0, 40}}).object;
  // A low pivot lets the head tilt from the neck instead of spinning about its middle.
  head.pivot.y = 0.1f;
  // As a child of the head, the halo tilts along with it. Its height of 175 is also where its sway
  // in the standby clip begins.
  Object& halo = kit::Picture(head, "halo", Sprite("angel/halo"), {.at = {0, 175}}).object;
  auto& stars = kit::Particles(player.object, "stars", {0, 0}, kit::StarBurst(520, kit::color::Gold, 22));

  // The stars burst halfway through the descent. The cue holds them by reference, which works
  // because they hang under the object that owns the clip; don't destroy them on their own.
  appear.Track(angel, Y, {{0, 900}, {ArrivalSeconds, 0, Ease::OutBack}})
      .Track(angel, Scale, {{0, 0.4f}, {0.7f, 1, Ease::OutQuad}})
      .Cue(0.5f, [&stars] { stars.Play(); });
  motion::Sway(standby, angel, Y, 0, 34, HoverSeconds);
  motion::Sway(standby, head, Rotation, 0, 5, HoverSeconds);
  motion::Sway(standby, halo, Y, 175, 190, HoverSeconds);
  // She may be sent off at any point of the hover, between 0 and 34, so the exit starts near the
  // middle, at 16, and the jump is at most 18 units.
  disappear.Track(angel, Y, {{0, 16}, {0.5f, 1100, Ease::InBack}}).Track(angel, Scale, {{0, 1}, {0.5f, 0.5f}});
  return player;
}

AngelUI& BuildAngelPage(Object& canvas) {
  auto& popup = kit::Popup<AngelUI>(canvas, "angelUI", {});
  Object& page = popup.object;
  popup.skeleton = BuildSkeleton(page);
  // A tap area without a picture over the figure, so tapping the angel does the same as the
  // collect button. It copies the skeleton's position, so the skeleton must be built first.
  popup.btnBack = page.AddChild("btnBack", popup.skeleton->object.position, {560, 700}).Add<Button>();
  popup.btnBack->onClick.Add(&popup, &AngelUI::OnBtnClose);

  kit::Label(page, "title", {.text = "A gift for you!", .at = {0, -330}, .size = 96, .color = kit::color::Gold});
  kit::Paragraph(page, "note", {.text = "It is yours after a short advert.", .at = {0, -430}, .room = {860, 64}});
  const kit::ButtonOptions collect{.label = "COLLECT", .at = {0, -590}, .size = {560, 144}, .icon = Sprite("ui/video")};
  popup.btnClose = kit::NodeButton(kit::Button(page, "btnClose", collect), popup, &AngelUI::OnBtnClose);
  popup.txtDesc = kit::Label(page, "txtDesc", {.at = {0, -760}, .size = 36});
  return popup;
}

}  // namespace

void BuildAngel(const Layers& layers, Object& board) {
  auto& manager = board.AddChild("angelMgr").Add<AngelMgr>();
  manager.onHookTimerIntervaln = 25;
  manager.noClickTimeInterval = 5;
  manager.effectHome = manager.object.AddChild("effectHome");
  manager.angelUI = BuildAngelPage(layers.pages);
  UIManager::ins->popups.angelUI = manager.angelUI;
  UIManager::ins->UISecondPage.emplace_back(manager.angelUI->object);
}

}  // namespace drophop
