/*
 * Fills an object with particle emitters that together look like an explosion. Both blasts share
 * AddBurst, which scales fire, flash, wave and sparks by one radius, and then add a layer of their
 * own: flying debris for the large one, twinkling for the small one.
 */
#include "board/scene/blasts.h"

#include "platform/kit/sparkle.h"

namespace drophop {
namespace {

// A smaller z lies nearer the viewer, and the balls fall at 6.45.
constexpr float InFrontOfBalls = -3;
constexpr Color Flame = Color::Rgb(0xFF7A1E), Ember = Color::Rgb(0xFF3B4E), Blaze = Color::Rgb(0xFFE27A);

void Emit(Object& blast, std::string_view name, Emitter emitter) {
  // Set here for every emitter, so whoever creates the object needn't start anything.
  emitter.playOnAwake = true;
  kit::Particles(blast, name, {0, 0}, std::move(emitter));
}

// Sizes and speeds are multiples of the radius, while lifetimes are fixed, so a larger blast
// spreads faster rather than longer. The wave grows from 0.5 to 2.3 radii: for radius 2, from 1 to
// 4.6 units.
void AddBurst(Object& blast, float radius, int pieces) {
  blast.z = InFrontOfBalls;
  Emit(blast, "fire",
       {.sprite = Sprite("fx/glow"),
        .burst = pieces,
        .lifetime = {0.35f, 0.75f},
        .size = {radius * 0.7f, radius * 1.1f},
        .endScale = 1.3f,
        .speed = {radius * 1.2f, radius * 4},
        .drag = 5,
        .colors = {Flame, Flame, Ember, Blaze},
        .fadeOut = 0.6f});
  Emit(blast, "flash",
       {.sprite = Sprite("fx/glow"),
        .burst = 2,
        .lifetime = {0.3f},
        .size = {radius * 1.3f},
        .colors = {Blaze},
        .fadeOut = 0.9f});
  Emit(blast, "wave",
       {.sprite = Sprite("fx/ring"),
        .burst = 1,
        .lifetime = {0.35f},
        .size = {radius * 0.5f},
        .endScale = 4.6f,
        .colors = {Blaze},
        .fadeOut = 0.7f});
  Emit(blast, "sparks", kit::StarBurst(radius * 1.1f, Blaze, pieces));
}

}  // namespace

void LargeBlast(Object& object) {
  AddBurst(object, 2, 18);
  Emit(object, "debris",
       {.sprite = Sprite("board/effects/shard"),
        .burst = 16,
        .lifetime = {0.6f, 0.95f},
        .size = {0.14f, 0.3f},
        .speed = {4, 9},
        .gravity = {0, -8},
        .drag = 2.5f,
        .spin = {-600, 600},
        .colors = {kit::tone::Grey.top, kit::tone::Grey.bottom, Flame},
        .fadeOut = 0.3f});
}

void SmallBlast(Object& object) {
  AddBurst(object, 0.8f, 6);
  Emit(object, "glints", kit::Twinkle({0.9f, 0.9f}, 0.45f, 8));
}

}  // namespace drophop
