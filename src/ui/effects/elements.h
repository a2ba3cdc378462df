#pragma once

#include "foundation/nodes/pool.h"

namespace drophop {

// The board's pools of effects.
class Elements : public Component {
 public:
  // Of `EffNode`s, in world units: the lasting glow of a flash coin and of a frozen dollar, the sparks of a hit, and
  // the twinkle of a block that appears.
  Handle<Vrex::Pool> psCoin, psMoney, psObstacleHit, psObstacleShow;
  // Of text nodes, in canvas units.
  Handle<Vrex::Pool> coinHitValue, moneyHitValue;

  void Clear() { ForEach(&Vrex::Pool::Clear); }
  void Pause() { ForEach(&Vrex::Pool::Pause); }
  void Resume() { ForEach(&Vrex::Pool::Resume); }

 private:
  void ForEach(void (Vrex::Pool::*operation)()) {
    for (const auto& pool : {psCoin, psMoney, psObstacleHit, psObstacleShow, coinHitValue, moneyHitValue}) {
      (*pool.*operation)();
    }
  }
};

}  // namespace drophop
