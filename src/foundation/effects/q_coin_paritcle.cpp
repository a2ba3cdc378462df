/*
 * Launches one to five icons per call from a pool. The item flies straight to the target while its
 * child "Icon" sways sideways, so the two motions add up without competing for one position. An
 * item goes inactive when its fade ends, which frees it for reuse, and the pool grows when none is
 * free.
 */
#include "foundation/effects/q_coin_paritcle.h"

#include <algorithm>

#include "platform/core/random.h"
#include "platform/tween/tween.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"

namespace drophop {
namespace {

constexpr int MostIcons = 5;
constexpr float DoubleGetSway = 1.8f;
constexpr int SwayLegs = 4;
constexpr float PopSeconds = 0.05f;
constexpr float HoverSeconds = 0.1f;
constexpr float FadeSeconds = 0.2f;

void Fly(Object& item, Sprite sprite, Vec2 startPos, Vec2 endPos, float swayFactor) {
  const float delay = Random::Float(0.05f, 0.2f);
  const float duration = Random::Float(0.2f, 0.5f);
  const float side = Random::Int(0, 1) == 0 ? -1 : 1;
  const float sway = side * Random::Float(50, 100) * swayFactor;
  // With a delay of 0.1 and a duration of 0.4, the item pops up at 0.1, flies from 0.2 to 0.6 and
  // has faded out at 0.8 seconds.
  const float takeOff = delay + HoverSeconds;

  tween::Kill(item);
  item.SetWorldPosition(startPos);
  item.SetScale(0);
  // Has to happen before the next `FreeIcon`, which would otherwise hand out the same item again.
  item.SetActive(true);
  tween::Scale(item, 1, PopSeconds).SetDelay(delay).SetEase(Ease::OutBack);
  tween::MoveWorld(item, endPos, duration).SetDelay(takeOff);

  auto& group = item.Require<CanvasGroup>();
  tween::Kill(group);
  group.alpha = 1;
  tween::Fade(group, 0, FadeSeconds).SetDelay(takeOff + duration).OnComplete([&item] { item.SetActive(false); });

  Object& icon = *Handle(item.Find("Icon"));
  tween::Kill(icon);
  icon.Require<Image>().sprite = sprite;
  icon.position = {0, 0};
  icon.SetScale(0);
  // Four legs of a quarter of the flight each go out, back, out and back, so the icon is on the
  // straight path again on arrival. An odd number would leave it off to the side.
  tween::MoveX(icon, sway, duration / SwayLegs).SetDelay(takeOff).SetLoops(SwayLegs, LoopType::Yoyo);
  tween::Scale(icon, 1, duration / SwayLegs).SetDelay(takeOff);
}

}  // namespace

void Q_CoinParitcle::LuanchCoin(int num, Vec2 startPos, Vec2 endPos, bool doubleGet, bool money) {
  // A positive `num` with `doubleGet` gives five icons. Otherwise 3 gives 3, 40 gives 5, and 0
  // still gives 1.
  const int count = doubleGet && num > 0 ? MostIcons : std::clamp(num, 1, MostIcons);
  for (int i = 0; i < count; ++i) {
    Fly(FreeIcon(), money ? iconMoney : iconCoin, startPos, endPos, doubleGet ? DoubleGetSway : 1);
  }
  NoteActive(coinPool);
}

Object& Q_CoinParitcle::FreeIcon() {
  for (const Handle<Object>& item : coinPool) {
    if (!item->IsActive()) return *item;
  }
  return *coinPool.emplace_back(object.Instantiate(coinItem, "coinItem"));
}

}  // namespace drophop
