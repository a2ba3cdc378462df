/*
 * Supplies decorative effects: glowing and turning pictures, and ready-made emitter settings for
 * particles. The emitter functions create nothing in the scene; their result takes effect once it
 * is passed to `Particles`. Bursts scale with a radius, so one recipe serves small and large
 * effects.
 */
#include "platform/kit/sparkle.h"

#include "platform/kit/kit.h"

namespace drophop::kit {
namespace {

// Turns its object by the clock alone, so it needs no tween that a page might stop.
class SlowTurn : public Component {
  // A full turn takes 20 seconds. The remainder keeps the angle from 0 up to 360, so it does not
  // grow over a long run and lose precision; a step below 0 wraps to just under 360.
  void Update() override { object.rotation = glm::mod(object.rotation - DegreesPerSecond * Time::Delta, 360.f); }

  static constexpr float DegreesPerSecond = 18;
};

}  // namespace

Image& Glow(Object& parent, Vec2 at, float size, Color color) {
  return Picture(parent, "glow", Sprite("fx/glow"), {.at = at, .size = {size, size}, .color = color});
}

Image& Rays(Object& parent, Vec2 at, float size, Color color) {
  Image& rays = Picture(parent, "rays", Sprite("fx/rays"), {.at = at, .size = {size, size}, .color = color});
  rays.object.Add<SlowTurn>();
  return rays;
}

ParticleSystem& Particles(Object& parent, std::string_view name, Vec2 at, Emitter emitter) {
  return parent.AddChild(name, at).Add<ParticleSystem>(std::move(emitter));
}

// Sizes and speeds are multiples of the radius, while lifetimes are fixed: radius 100 gives stars
// of 12 to 26 with speeds of 180 to 420.
Emitter StarBurst(float radius, Color color, int count) {
  return {.sprite = Sprite("fx/star"),
          .burst = count,
          .lifetime = {0.45f, 0.8f},
          .size = {radius * 0.12f, radius * 0.26f},
          .endScale = 0.3f,
          .speed = {radius * 1.8f, radius * 4.2f},
          .drag = 4,
          .spin = {-240, 240},
          .colors = {color, color, color::White}};
}

// The angles form a fan of 130 degrees centred on 90, and gravity pulls the pieces down. Gravity
// scales with the radius as speed does, so the path keeps its shape at other sizes.
Emitter Confetti(float radius, int count) {
  return {.sprite = Sprite("fx/confetti"),
          .burst = count,
          .lifetime = {1.3f, 2.1f},
          .size = {radius * 0.04f, radius * 0.07f},
          .speed = {radius * 1.2f, radius * 3.6f},
          .angle = {25, 155},
          .gravity = {0, -radius * 0.9f},
          .drag = 2.4f,
          .spin = {-540, 540},
          .colors = {color::Gold, color::Mint, color::Sky, tone::Pink.top, tone::Orange.bottom, color::White},
          .fadeOut = 0.25f};
}

// Unlike the bursts, this one loops at a steady rate and starts by itself. Glints measure from
// half of `size` up to the whole.
Emitter Twinkle(Vec2 area, float size, float rate) {
  return {.sprite = Sprite("fx/glint"),
          .rate = rate,
          .loop = true,
          .playOnAwake = true,
          .lifetime = {0.6f, 1.1f},
          .size = {size * 0.5f, size},
          .endScale = 0.4f,
          .area = area,
          .colors = {color::White, color::Gold},
          .fadeIn = 0.3f};
}

}  // namespace drophop::kit
