#pragma once

#include "platform/physics/collider.h"

namespace drophop {

// Only a white ball that misses the holes fills the collector bar; the green ones are the bar's own jet.
enum class BallType { White, Green };

// One ball: it leaves the board's plane at the bottom, ends further down, and hops when it has come to rest.
class BallController : public Component {
 public:
  static constexpr std::string_view Tag = "Ball";
  // World heights.
  static constexpr float ReleaseY = -4.9f, EndY = -10;

  Handle<Body> rBody;
  BallType ballType = BallType::White;
  // A pooled ball waits for its next drop when it ends; any other is destroyed.
  bool isPooled = false;

  void Kill();

 private:
  void OnEnable() override;
  void FixedUpdate() override;
  Routine SyncCheckBlock();

  // Released: it falls behind the holes and touches nothing.
  bool slow = false;
};

}  // namespace drophop
