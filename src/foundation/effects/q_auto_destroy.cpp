/*
 * Removes an object when its time is up, and can leave an effect in its place. The effect gets
 * this same component, so it removes itself a second later.
 */
#include "foundation/effects/q_auto_destroy.h"

#include "platform/tween/tween.h"

namespace drophop {

void Q_AutoDestroy::Start() {
  if (destroyTime >= 0) After(destroyTime, [this] { DestroyNow(); });
}

void Q_AutoDestroy::DestroyNow() {
  constexpr float EffectSeconds = 1;
  tween::Kill(object);
  if (destroyFx) {
    // Made under the parent, because a child of this object would be destroyed with it.
    Object& effect = object.Parent()->Instantiate(destroyFx, "destroyFx");
    effect.SetWorldPosition(object.WorldPosition());
    effect.Add<Q_AutoDestroy>(EffectSeconds);
  }
  object.Destroy();
}

}  // namespace drophop
