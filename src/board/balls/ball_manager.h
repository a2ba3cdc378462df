#pragma once

#include <vector>

#include "board/balls/ball_controller.h"
#include "foundation/nodes/pool_gauge.h"

namespace drophop {

// Makes the balls, just above the top of the screen, and is their parent. Positions are in the board's own space, so
// a drop lands on the board while it is hidden too.
class BallManager : public Component, public PoolGauge {
 public:
  BallManager() { ins = this; }

  static inline Handle<BallManager> ins;
  static constexpr float RediviBallZ = 6.45f;

  // Each carries a `BallController`.
  Template BallWhitePref, BallPinPref;
  // No ball starts further from the middle than this: the screen may be wider than the walls are apart.
  float dropRange = 0;
  // Downwards, in world units a second, so that a ball shows promptly after its tap.
  float dropSpeed = 0;

  void DropBall(float x);
  // At an offset from a point above the middle.
  void DropBall(Vec2 pos);
  // `count` balls, scattered around that point.
  void ScatterBalls(int count);
  // A jet, always of green balls: ten at once, and ten more each second.
  void DropBall(int count, BallType /*ballType*/) { StartRoutine(Jet(count)); }
  // A pin ball, placed like `DropBall(Vec2)`.
  void DropZerOruz(Vec2 pos);

  // True when there is no ball on the board.
  bool IsHaveBallShow() const;
  // The pooled white balls.
  std::vector<const Object*> Copies() const override { return ObjectsOf(ballPool); }

 private:
  static float GetTopBorder();
  Routine Jet(int count);
  void CreateGreenBall(int remainingCount);
  BallController& GetGoForPool();
  BallController& MakeBall(const Template& recipe);
  void Launch(BallController& ball, BallType type, Vec2 fromTop);

  std::vector<Handle<BallController>> ballPool;
};

}  // namespace drophop
