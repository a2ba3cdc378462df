#include "ui/scene/logo.h"

#include "platform/kit/kit.h"
#include "platform/kit/sparkle.h"
#include "platform/tween/animator.h"
#include "ui/scene/motion.h"

namespace drophop {

Object& BuildLogo(Object& parent, Vec2 at) {
  Object& logo = parent.AddChild("logo", at);
  logo.rotation = 4;
  Object& top = kit::Picture(logo, "top", Sprite("shell/logo_top"), {.at = {0, 112}}).object;
  Object& bottom = kit::Picture(logo, "bottom", Sprite("shell/logo_bottom"), {.at = {0, -122}}).object;
  Object& ball = kit::Picture(top, "ball", Sprite("icons/ball"), {.at = {307.5f, 6}, .size = {212, 212}}).object;
  Object& coin = kit::Picture(bottom, "coin", Sprite("icons/coin"), {.at = {-9, 4}, .size = {166, 166}}).object;
  kit::Particles(logo, "glints", {0, 0}, kit::Twinkle({900, 460}, 70, 9));

  Clip& idle = logo.Add<Animator>().AddState("idle", {.loop = true}).Last(1.5f);
  motion::Hop(idle, ball, {0.15f}, 64, 0.6f);
  idle.Track(ball, Clip::Channel::ScaleY, {{0, 1}, {0.15f, 0.86f}, {0.3f, 1.05f}, {0.72f, 1}, {0.82f, 0.86f}, {1, 1}});
  idle.Track(coin, Clip::Channel::ScaleX, {{0.85f, 1}, {1.1f, 0.08f, Ease::InSine}, {1.35f, 1, Ease::OutSine}});
  return logo;
}

}  // namespace drophop
