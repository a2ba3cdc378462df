#pragma once

#include <vector>

#include "platform/ui/graphic.h"

namespace drophop {

// A value that each particle draws for itself.
struct Spread {
  float low = 0;
  float high = low;
};

// Lengths are in the units of the system's object, times in seconds, angles in degrees.
struct Emitter {
  Sprite sprite;
  // Particles born at the start, and then each second of the duration.
  int burst = 0;
  float rate = 0;
  float duration = 0;
  // Keeps up the rate until it is stopped.
  bool loop = false;
  bool playOnAwake = false;
  Spread lifetime{1};
  Spread size{1};
  // The size at the end of a life, as a multiple of the first.
  float endScale = 1;
  Spread speed;
  Spread angle{0, 360};
  // Particles are born anywhere within this rectangle around the object.
  Vec2 area{0, 0};
  Vec2 gravity{0, 0};
  // The share of its speed that a particle loses each second, as an exponent.
  float drag = 0;
  // Degrees a second. Particles that spin also start at a random angle.
  Spread spin;
  // Each particle takes one; none means white.
  std::vector<Color> colors;
  // The shares of a life spent fading in and fading out.
  float fadeIn = 0;
  float fadeOut = 0.5f;
  bool additive = false;
};

// Particles that move with their object. A particle's place follows from its number and its age, so a system keeps no
// particles and costs nothing in a tick. `color` tints them all.
class ParticleSystem : public Graphic {
 public:
  explicit ParticleSystem(Emitter emitter) : emitter(std::move(emitter)) {}

  Emitter emitter;

  // Each acts on the systems below this object too. `Play` starts over, but leaves a running loop alone; after `Stop`
  // the particles that exist live out their time.
  void Play();
  void Stop();
  void Clear();
  bool IsPlaying() const;

  void Draw(Painter& painter) const override;

 private:
  void OnEnable() override;
  void OnDisable() override { isStarted = false; }
  void Restart();
  double Age() const { return Time::Now() - startTime; }
  void DrawParticle(Painter& painter, uint64_t number, float age) const;

  bool isStarted = false;
  double startTime = 0;
  // The age up to which particles are born.
  double emitsUntil = 0;
  uint64_t seed = 0;
};

}  // namespace drophop
