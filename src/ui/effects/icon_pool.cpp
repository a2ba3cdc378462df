/*
 * Flies pooled icons to a counter. Scatter and Row differ in where the icons start and how long
 * they wait; both take icons from GetGoForPool and launch them with Fly, which frees each by
 * deactivating it on landing.
 */
#include "ui/effects/icon_pool.h"

#include <algorithm>

#include "platform/core/random.h"
#include "platform/tween/tween.h"

namespace drophop {
namespace {

constexpr float PopUpSeconds = 0.6f;
constexpr float HangSeconds = 0.2f;
constexpr float RowGapSeconds = 0.05f;
constexpr float RowSpeedFactor = 1.5f;

// Only the last icon launched carries the first and last cues; the others keep anyLands. With a
// count of 0, no cue runs at all.
IconPool::Cues CuesOf(int index, int count, const IconPool::Cues& cues) {
  return index == count - 1 ? cues : IconPool::Cues{.anyLands = cues.anyLands};
}

}  // namespace

void IconPool::Scatter(int count, const Object& counter, const Cues& cues) {
  const Vec2 range = object.LocalRect().Size() / 2.f;
  for (int i = 0; i < count; ++i) {
    Object& flier = GetGoForPool({Random::Float(-range.x, range.x), Random::Float(-range.y, range.y)}, 0);
    tween::Scale(flier, 1, PopUpSeconds).SetEase(effectAniCurve);
    // The flight waits 0.6 + 0.2 = 0.8 seconds, so the icon has finished popping up before it
    // moves.
    Fly(flier, PlaceOf(counter), effectMoveSpeed, PopUpSeconds + HangSeconds, CuesOf(i, count, cues));
  }
}

void IconPool::Row(int count, Vec2 screenPoint, const Object& counter, const Cues& cues) {
  for (int i = 0; i < count; ++i) {
    // At the default speed these fly at 1800 * 1.5 = 2700 units a second. Of five icons, the last
    // leaves after 4 * 0.05 = 0.2 seconds.
    Fly(GetGoForPool(object.ToLocal(screenPoint), 1), PlaceOf(counter), effectMoveSpeed * RowSpeedFactor,
        static_cast<float>(i) * RowGapSeconds, CuesOf(i, count, cues));
  }
}

void IconPool::Reserve(int count) {
  while (std::ssize(goList) < count) goList.emplace_back(object.Instantiate(icon, "icon"))->SetActive(false);
  NoteAhead(static_cast<size_t>(count));
}

Object& IconPool::GetGoForPool(Vec2 origin, float scale) {
  const auto free = std::ranges::find_if(goList, [](const Handle<Object>& entry) { return !entry->IsActive(); });
  Object& taken = free != goList.end() ? **free : *goList.emplace_back(object.Instantiate(icon, "icon"));
  taken.position = origin;
  taken.rotation = 0;
  taken.SetScale(scale);
  taken.SetActive(true);
  NoteActive(goList);
  return taken;
}

void IconPool::Fly(Object& flier, Vec2 target, float speed, float delay, Cues cues) {
  // Time follows from distance, so the speed is the same from any start: 900 units at 1800 take
  // half a second.
  tween::Move(flier, target, glm::distance(flier.position, target) / speed)
      .SetEase(Ease::Linear)
      .SetDelay(delay)
      .OnStart(cues.lastDeparts)
      .OnComplete([&flier, cues] {
        // Freed before the cues run, so a cue that launches icons can already reuse this one.
        flier.SetActive(false);
        if (cues.anyLands) cues.anyLands();
        if (cues.lastLands) cues.lastLands();
      });
}

}  // namespace drophop
