/*
 * Plays a burst of icon copies as one routine: scatter, pause, gather. The copies hang under a
 * temporary parent at the burst point, so destroying that parent removes them all at once. A call
 * made while the effect is running is ignored.
 */
#include "foundation/effects/ui_currency_collect.h"

#include <algorithm>

#include "platform/core/random.h"

namespace drophop {

void UICurrencyCollect::BoombToCollectCurrency(int count, Vec2 to) {
  if (IsPlaying()) return;
  ani = StartRoutine(BurstAndCollect(count >= maxCurrency ? maxIcon : minIcon, to));
}

void UICurrencyCollect::StopAni() {
  ani.Stop();
  // A stopped routine never reaches its own last line, so the copies have to be removed here.
  if (parentOfCurrency) parentOfCurrency->Destroy();
}

Routine UICurrencyCollect::BurstAndCollect(int iconCount, Vec2 to) {
  struct Copy {
    Handle<Object> object;
    Vec2 scattered;
  };

  parentOfCurrency = object.AddChild("parentOfCurrency");
  parentOfCurrency->SetWorldPosition(startPos);
  std::vector<Copy> copies;
  for (int i = 0; i < iconCount; ++i) {
    Object& copy = parentOfCurrency->AddChild("currency", {}, icon->object.size);
    copy.Add<Image>(icon->sprite).preserveAspect = icon->preserveAspect;
    copies.push_back({copy, Random::InUnitCircle() * range});
  }

  for (float time = 0; time < timeToBoom;) {
    time += Time::Delta;
    const float share = std::min(time / timeToBoom, 1.f);
    // Mixes from the current position, so the copies shoot out faster than linearly: shares of
    // 0.1, 0.2 and 0.3 leave 0.9, 0.72 and then about 0.5 of the way. The last share is 1, which
    // lands them exactly.
    for (const Copy& copy : copies) copy.object->position = glm::mix(copy.object->position, copy.scattered, share);
    co_await NextTick();
  }

  co_await Seconds(timeToStop);

  for (float time = 0; time < timeToCollect;) {
    time += Time::Delta;
    const float share = std::min(time / timeToCollect, 1.f);
    // Worked out anew each frame in the parent's coordinates, in which the copies are placed, so
    // the target holds even if the parent moves.
    const Vec2 target = parentOfCurrency->ToLocal(to);
    for (const Copy& copy : copies) copy.object->position = glm::mix(copy.scattered, target, share);
    co_await NextTick();
  }
  parentOfCurrency->Destroy();
}

}  // namespace drophop
