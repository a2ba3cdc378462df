/*
 * Builds three popups that are played as clips: two curtains that hide the change between the
 * board and Powerball, and the celebration of a big gain. AddClipPopup makes the bare page with
 * its ClipPlayer, and each builder then hangs pictures below the player's object and writes their
 * motion into named clips. On the two curtains everything else is a child of the object that
 * AddCurtain returns, so it travels with the cloth and needs tracks only for its own movement. The
 * finished popups are handed to UIManager.
 */
#include "platform/kit/sparkle.h"
#include "powerball/scene/ticket_ball.h"
#include "ui/clip_popups.h"
#include "ui/scene/logo.h"
#include "ui/scene/motion.h"
#include "ui/scene/shell_scene.h"
#include "ui/ui_manager.h"

namespace drophop {
namespace {

using enum Clip::Channel;

// Large enough for every shape of window.
constexpr Vec2 CurtainSize{1440, 2600};

// A page without a dimmed backdrop, which still keeps the pointer from the game.
template <class T>
T& AddClipPopup(Object& canvas, std::string_view name) {
  T& popup = kit::Popup<T>(canvas, name, {});
  // Only the alpha goes to 0. The image itself has to stay, since it is what holds the pointer
  // back.
  popup.object.template GetInChildren<Image>()->color.a = 0;
  popup.skeleton = popup.object.AddChild("skeleton").template Add<ClipPlayer>();
  return popup;
}

// A curtain that comes down, stays until the new view has begun to appear behind it, and goes up again.
Object& AddCurtain(ClipPlayer& skeleton, Clip& clip, Color cloth, Color light) {
  // With its centre raised to 2700, the cloth's lower edge is at 2700 - 1300 = 1400 and the hem's
  // centre at 1360, which keeps both above the view.
  constexpr float Raised = CurtainSize.y + 100;
  constexpr float RisesAt = TransitionPopup::CoveredAt + 0.5f;
  Object& curtain = kit::Picture(skeleton.object, "curtain", {}, {.size = CurtainSize, .color = cloth}).object;
  kit::Picture(curtain, "hem", Sprite("shell/hem"), {.at = {0, -CurtainSize.y / 2 - 40}});
  kit::Rays(curtain, {0, 120}, 1800, light.WithAlpha(0.7f));
  kit::Particles(curtain, "glints", {0, 0}, kit::Twinkle({1000, 1700}, 70, 14));
  // The two keys at 0 hold the cloth still from 0.7 until RisesAt. CoveredAt must not come before
  // 0.7, or the change of view would show below the falling cloth.
  clip.Track(curtain, Y, {{0, Raised}, {0.7f, 0}, {RisesAt, 0}, {RisesAt + 0.55f, Raised, Ease::InSine}});
  return curtain;
}

Object& AddLotteryBall(Object& parent, int number, Vec2 at, float size, BlColorBallType type) {
  Object& ball = BuildTicketBall(parent, "ball", type, at, size).object;
  // BuildTicketBall takes no number, so it is written into the ball's "Value" child afterwards.
  ball.Find("Value")->Require<Text>().text = std::to_string(number);
  return ball;
}

Pin2Vimbo& BuildWayToPowerball(Object& canvas) {
  auto& popup = AddClipPopup<Pin2Vimbo>(canvas, "pin2Vimbo");
  Clip& clip = popup.skeleton->AddClip("zhuanchang_01");
  Object& curtain = AddCurtain(*popup.skeleton, clip, Color::Rgb(0x5C0F5E), kit::tone::Pink.top);

  Object& title =
      kit::Plate(curtain, "title", {0, 120}, {920, 230},
                 {.tone = kit::tone::Red, .radius = 70, .rim = kit::color::Gold, .rimWidth = 10, .depth = 18})
          .object;
  kit::Label(title, "label",
             {.text = "POWERBALL", .at = {0, 8}, .size = 134, .room = {840, 0}, .outline = kit::tone::Red.edge});
  motion::PopIn(clip, title, 0.5f, 0.45f);

  Object& red = AddLotteryBall(curtain, 7, {0, 420}, 300, BlColorBallType::red);
  motion::DropIn(clip, red, 1.9f, 1100, 0.8f);
  // Switches the red ball on as its drop begins at 1.9, so that it is not seen waiting beforehand.
  clip.Track(red, Active, {{1.85f, 0}, {1.9f, 1}});
  // The five white balls stand at -360, -180, 0, 180 and 360, centred under the title, and pop in
  // from 0.8 to 1.52, before the red one drops.
  float x = -360, at = 0.8f;
  for (const int number : {3, 18, 27, 42, 65}) {
    Object& white = AddLotteryBall(curtain, number, {x, -150}, 164, BlColorBallType::white);
    motion::PopIn(clip, white, at);
    motion::Hop(clip, white, {at + 0.1f, at + 1.5f}, 50, 0.4f);
    x += 180;
    at += 0.18f;
  }
  auto& stars = kit::Particles(curtain, "stars", {0, 280}, kit::StarBurst(520, kit::color::Gold, 26));
  // The stars burst 0.3 seconds after the red ball starts to drop, just below its resting place:
  // its lower edge is at 420 - 150 = 270.
  clip.Cue(2.2f, [&stars] { stars.Play(); });
  return popup;
}

Vimbo2Pin& BuildWayBack(Object& canvas) {
  auto& popup = AddClipPopup<Vimbo2Pin>(canvas, "vimbo2Pin");
  Clip& clip = popup.skeleton->AddClip("zhuanchang_02");
  Object& curtain = AddCurtain(*popup.skeleton, clip, kit::tone::Night.bottom, kit::tone::Blue.top);

  motion::PopIn(clip, BuildLogo(curtain, {0, 200}), 0.5f, 0.45f);
  motion::PopIn(
      clip, kit::Label(curtain, "caption", {.text = "Back to the board!", .at = {0, -430}, .size = 72}).object, 0.8f);
  // The icons stand at -220, 0 and 220, each 0.15 seconds behind its neighbour. The last pops in
  // at 1.1 and hops at 1.3, 2.1 and 2.9.
  float x = -220, at = 1;
  for (const auto* sprite : {"icons/coin", "icons/ball", "icons/money"}) {
    Object& icon = kit::Picture(curtain, "icon", Sprite(sprite), {.at = {x, -260}, .size = {160, 160}}).object;
    motion::PopIn(clip, icon, at - 0.2f);
    motion::Hop(clip, icon, {at, at + 0.8f, at + 1.6f}, 80);
    x += 220;
    at += 0.15f;
  }
  return popup;
}

MoneyBig& BuildBigGain(Object& canvas) {
  auto& popup = AddClipPopup<MoneyBig>(canvas, "moneyBigTip");
  Object& stage = popup.skeleton->object;
  kit::Rays(stage, {0, 0}, 1000);
  auto& icon = kit::Picture(stage, "icon", {}, {.size = {440, 440}});
  auto& confetti = kit::Particles(stage, "confetti", {0, 0}, kit::Confetti(560));
  for (const auto& [name, sprite] :
       {std::pair{"big_jinbi", Sprite("icons/coin")}, {"big_meiyuan", Sprite("icons/money")}}) {
    // Both clips share one stage, so the cue at 0 sets the picture that belongs to the clip being
    // played. The sprite is captured as a copy because the list it comes from ends with the loop,
    // whereas the icon and the confetti are captured by reference and must live as long as the
    // clip.
    Clip& clip = popup.skeleton->AddClip(name).Cue(0, [&icon, &confetti, sprite = sprite] {
      icon.sprite = sprite;
      confetti.Play();
    });
    motion::PopIn(clip, stage, 0, 0.45f);
    motion::Sway(clip, icon.object, Rotation, -8, 8, 1.6f);
  }
  return popup;
}

}  // namespace

void BuildClipPopups(Object& canvas, UIManager& ui) {
  ui.popups.moneyBigTip = BuildBigGain(canvas);
  ui.popups.pin2Vimbo = BuildWayToPowerball(canvas);
  ui.popups.vimbo2Pin = BuildWayBack(canvas);
}

}  // namespace drophop
