#pragma once

#include <vector>

#include "foundation/nodes/pool_gauge.h"
#include "platform/render/sprite.h"
#include "platform/scene/object.h"

namespace drophop {

// Flies a few coins or dollar notes across the canvas, swaying as they go.
class Q_CoinParitcle : public Component, public PoolGauge {
 public:
  // One icon: a canvas group with a child "Icon" that carries an image.
  Template coinItem;
  Sprite iconCoin;
  Sprite iconMoney;

  // From one canvas point to another.
  void LuanchCoin(int num, Vec2 startPos, Vec2 endPos, bool doubleGet, bool money);
  std::vector<const Object*> Copies() const override { return ObjectsOf(coinPool); }

 private:
  Object& FreeIcon();

  // An inactive one is free.
  std::vector<Handle<Object>> coinPool;
};

}  // namespace drophop
