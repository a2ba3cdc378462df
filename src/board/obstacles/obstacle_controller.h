#pragma once

#include "board/obstacles/obstacle_look.h"
#include "board/obstacles/obstacle_type.h"
#include "platform/physics/collider.h"

namespace drophop {

class EffNode;
class Elements;
namespace Vrex {
class Pool;
}

// One place of the obstacle field. It lives for the whole run; only the kind of block that it holds changes.
class ObstacleController : public Component {
 public:
  // The tag of the places where the idle angel may put a bomb.
  static constexpr std::string_view BoomPlaceTag = "BoomObstacle";

  // Builds and refills put no grey block here.
  bool dontEntity = false;
  // The slot machine's bombs land here.
  bool isSlotMachineBoomPos = false;
  Handle<ObstacleLook> look;
  Handle<Collider> collider;

  ObstacleType Type() const { return obstacleType; }
  // Puts a fresh block of that kind here.
  void SetType(ObstacleType type);
  int Hp() const { return hp; }

  // One hit by a ball.
  void Hit();
  // Removes the block and pays what is left in it. A bomb removed this way does not go off.
  void Kill(bool isReCreate);

 private:
  void OnCollisionEnter(const Contact& contact) override;
  void AddValue(int addValue);
  void PayMoney(int cents);
  void BoomEvent();
  void LightCoinEnable();
  // Plays an effect of that pool here: again on the copy that still plays here, if there is one, so that a block holds
  // one effect of each kind at most and the pools need no more copies than there are blocks.
  void PlayOnce(Handle<Vrex::Pool> Elements::*pool, Handle<EffNode>& playing);

  ObstacleType obstacleType = ObstacleType::empty;
  int hp = -1;
  int fullHp = 0;
  // The glow of a flash coin or a frozen dollar.
  Handle<EffNode> obslight;
  // The last sparks of a hit, and the last ring of a block that appeared.
  Handle<EffNode> hitSparks, appearRing;
  Timer lightCoinTimer;
  // The kind before the last kill, for the refill that follows it.
  ObstacleType temp = ObstacleType::empty;
};

}  // namespace drophop
