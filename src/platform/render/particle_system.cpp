/*
 * Draws particles as a function of the clock. `Restart` fixes the start time, the end of emission
 * and a seed; `Draw` works out from the age which particle numbers can still be alive, and
 * `DrawParticle` rebuilds each of them from the seed and its number. Burst particles take the
 * first numbers and the steady stream those after them.
 */
#include "platform/render/particle_system.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/random.h"
#include "platform/scene/scene_local.h"

namespace drophop {
namespace {

constexpr double Forever = std::numeric_limits<double>::infinity();

// Particles are decoration: they take their seeds from a counter and leave the game's odds alone.
SceneLocal<uint64_t> startedSystems;

}  // namespace

void ParticleSystem::Play() {
  for (ParticleSystem* system : object.GetAllInChildren<ParticleSystem>()) {
    // Only a loop that nobody has stopped has an endless `emitsUntil`; `Stop` makes it finite, so
    // `Play` then restarts it.
    if (!system->isStarted || system->emitsUntil != Forever) system->Restart();
  }
}

void ParticleSystem::Stop() {
  for (ParticleSystem* system : object.GetAllInChildren<ParticleSystem>()) {
    // The minimum keeps a second `Stop`, or one after the natural end, from prolonging the
    // emission.
    system->emitsUntil = std::min(system->emitsUntil, system->Age());
  }
}

void ParticleSystem::Clear() {
  for (ParticleSystem* system : object.GetAllInChildren<ParticleSystem>()) system->isStarted = false;
}

// The last particle may be born at `emitsUntil` and live for the longest lifetime.
bool ParticleSystem::IsPlaying() const { return isStarted && Age() < emitsUntil + emitter.lifetime.high; }

void ParticleSystem::OnEnable() {
  if (emitter.playOnAwake) Restart();
}

void ParticleSystem::Restart() {
  isStarted = true;
  startTime = Time::Now();
  emitsUntil = emitter.loop ? Forever : emitter.duration;
  seed = RandomStream(++*startedSystems).Next();
}

void ParticleSystem::Draw(Painter& painter) const {
  if (!IsPlaying()) return;
  const double age = Age();
  const auto burst = static_cast<uint64_t>(emitter.burst);
  if (age < emitter.lifetime.high) {
    for (uint64_t number = 0; number < burst; ++number) DrawParticle(painter, number, static_cast<float>(age));
  }
  if (emitter.rate <= 0) return;
  // Particle n is born at n / rate. At age 5 with a rate of 10 and lifetimes up to 2, numbers 30
  // to 50 are tried; those with shorter lives drop out in `DrawParticle`.
  const auto oldest = static_cast<uint64_t>(std::max(0.0, age - emitter.lifetime.high) * emitter.rate);
  const auto youngest = static_cast<uint64_t>(std::min(age, emitsUntil) * emitter.rate);
  for (uint64_t number = oldest; number <= youngest; ++number) {
    DrawParticle(painter, burst + number, static_cast<float>(age - static_cast<double>(number) / emitter.rate));
  }
}

void ParticleSystem::DrawParticle(Painter& painter, uint64_t number, float age) const {
  // The same number gives the same stream in each frame, so the picks below must keep their order,
  // or the particle would jump between frames.
  RandomStream chance(seed + number * 0x632BE59BD9B4E019u);
  const auto pick = [&](Spread spread) { return chance.Float(spread.low, spread.high); };
  const float life = age / pick(emitter.lifetime);
  if (life >= 1) return;

  const float birthX = pick({-0.5f, 0.5f});
  const Vec2 birthplace = emitter.area * Vec2{birthX, pick({-0.5f, 0.5f})};
  const Vec2 heading = Direction(pick(emitter.angle));
  // The distance covered at unit speed while the speed decays exponentially: with a drag of 2, one
  // second carries a particle as far as 0.43 seconds would without drag.
  const float coasted = emitter.drag > 0 ? (1 - std::exp(-emitter.drag * age)) / emitter.drag : age;
  const Vec2 place = birthplace + heading * pick(emitter.speed) * coasted + emitter.gravity * (age * age / 2);
  const float spin = pick(emitter.spin);
  const float turn = spin == 0 ? 0 : pick({0, 360}) + spin * age;

  // All particles share this picture size and differ only in scale. With sizes up to 10 and an end
  // scale of 2 it is 20; a particle of size 8 halfway through its life is scaled by 8 * 1.5 / 20 =
  // 0.6.
  const float largest = emitter.size.high * std::max(1.f, emitter.endScale);
  const float scale = pick(emitter.size) * std::lerp(1.f, emitter.endScale, life) / largest;
  const Vec2 shape = emitter.sprite ? emitter.sprite.Size() / emitter.sprite.Size().x : Vec2{1, 1};

  Color tint = emitter.colors.empty() ? Color{} : emitter.colors[chance.Next() % emitter.colors.size()];
  tint = {tint.r * color.r, tint.g * color.g, tint.b * color.b, tint.a * color.a};
  if (life < emitter.fadeIn) tint.a *= life / emitter.fadeIn;
  if (1 - life < emitter.fadeOut) tint.a *= (1 - life) / emitter.fadeOut;
  painter.DrawParticle(emitter.sprite, shape * largest, Affine::From(place, turn, {scale, scale}),
                       {.color = tint, .additive = emitter.additive});
}

}  // namespace drophop
