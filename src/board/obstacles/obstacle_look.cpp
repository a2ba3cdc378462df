/*
 * Draws the wear of one block through its sprite, cracks, opacity and a springing scale. Show
 * resets all of these for a fresh block.
 */
#include "board/obstacles/obstacle_look.h"

#include <algorithm>
#include <cmath>

#include "platform/tween/tween.h"

namespace drophop {
namespace {

constexpr float PalestOpacity = 0.6f;
constexpr float AppearScale = 0.2f, FlinchScale = 0.76f;

}  // namespace

void ObstacleLook::Show(Sprite mesh) {
  face->sprite = mesh;
  SetAlpha(1);
  cracks->object.SetActive(false);
  object.SetActive(static_cast<bool>(mesh));
  if (mesh) SpringFrom(AppearScale);
}

void ObstacleLook::ShowHit(float wear) {
  // The factor keeps full wear inside the list: with 3 stages, 1 gives 2.97 and so index 2.
  const auto stage = static_cast<size_t>(std::max(wear, 0.f) * static_cast<float>(crackStages.size()) * 0.99f);
  cracks->sprite = crackStages[std::min(stage, crackStages.size() - 1)];
  cracks->object.SetActive(true);
  SpringFrom(FlinchScale);
}

void ObstacleLook::SetAlpha(float newAlpha) {
  alpha = newAlpha;
  // An alpha of 0.5 gives an opacity of 0.8.
  face->color.a = std::lerp(PalestOpacity, 1.f, alpha);
}

void ObstacleLook::SpringFrom(float scale) {
  // An older spring would fight over the scale.
  tween::Kill(object);
  object.SetScale(scale);
  tween::Scale(object, 1, 0.3f).SetEase(Ease::OutBack);
}

}  // namespace drophop
