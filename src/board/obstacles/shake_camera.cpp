/*
 * Jitters the camera's viewport at a fixed rate until its time runs out, then puts the full view
 * back.
 */
#include "board/obstacles/shake_camera.h"

#include "platform/core/random.h"
#include "platform/render/camera.h"

namespace drophop {
namespace {

constexpr Vec2 WholeScreen{1, 1};
// Enough for the first tick to jump.
constexpr float HeadStart = 0.03f;

}  // namespace

void ShakeCamera::OnEnable() {
  shakeTime = setShakeTime;
  frameTime = HeadStart;
}

void ShakeCamera::OnDisable() { object.Require<Camera>().viewport = {{0, 0}, WholeScreen}; }

void ShakeCamera::Update() {
  shakeTime -= Time::Delta;
  if (shakeTime <= 0) return SetEnabled(false);
  frameTime += Time::Delta;
  if (frameTime <= 1 / shakeFps) return;
  frameTime = 0;
  const float x = Random::Float(0, 1);
  // Spreads the random 0 to 1 over both directions: with the default level and delta, 0 gives
  // -0.005, 0.5 gives 0 and 1 gives 0.005.
  const Vec2 offset = shakeDelta * (shakeLevel * Vec2{x, Random::Float(0, 1)} - 1.f);
  object.Require<Camera>().viewport = {offset, offset + WholeScreen};
}

}  // namespace drophop
