/*
 * Drops balls in a world whose gravity is 10 units downwards and checks what contacts, triggers
 * and deactivation do to them. A Feeler sits beside a collider and records what is reported to it.
 * The balls and fixed colliders hang under one root, so moving the root carries the whole world
 * along.
 */
#include "platform/physics/collider.h"
#include "support/bare_scene.h"

namespace drophop {
namespace {

class Feeler : public Component {
 public:
  std::vector<Vec2> hits;
  int inside = 0;
  Action onHit = [] {};

 private:
  void OnCollisionEnter(const Contact& contact) override {
    hits.push_back(contact.point);
    onHit();
  }
  void OnTriggerEnter(Collider&) override { ++inside; }
  void OnTriggerExit(Collider&) override { --inside; }
};

class Physics : public BareScene {
 protected:
  Body& Ball(Vec2 at) {
    return root.AddChild("ball", at).Add<Body>(Shape::Circle(0.2f), Body::Options{.material = {.bounciness = 0.5f}});
  }
  Feeler& Fixed(Vec2 at, Shape shape, Collider::Options options = {}) {
    Object& object = root.AddChild("fixed", at);
    object.Add<Collider>(std::move(shape), options);
    return object.Add<Feeler>();
  }

  Object& root = Spawn<PhysicsWorld>(Vec2{0, -10}).object;
};

TEST_F(Physics, ABallPassesATriggerAndBouncesWhereverItsWorldIsMoved) {
  const Feeler& gate = Fixed({0, 3}, Shape::Box({1, 1}), {.isTrigger = true});
  const Feeler& floor = Fixed({0, -0.5f}, Shape::Box({4, 1}, 0.2f));
  const Body& ball = Ball({0, 5});
  // After 0.65 s the ball has fallen 10 * 0.65² / 2 = 2.1 units, from 5 to about 2.9, which is
  // inside the gate around 3. It meets the floor at about 0.98 s, within the second wait.
  Wait(0.65);
  EXPECT_EQ(gate.inside, 1);
  root.position.x = 4000;
  Wait(0.45);
  EXPECT_EQ(gate.inside, 0);
  ASSERT_EQ(floor.hits.size(), 1u);
  EXPECT_NEAR(glm::distance(floor.hits[0], {4000, 0}), 0, 0.05);
  EXPECT_GT(ball.Velocity().y, 2);
}

TEST_F(Physics, AContactIsSkippedWhenItsColliderWasSwitchedOffMeanwhile) {
  Feeler& block = Fixed({0, 0}, Shape::Box({4, 1}));
  auto& collider = block.object.Require<Collider>();
  // Both balls start level and land together, so the first contact switches the collider off while
  // the second is still due.
  block.onHit = [&] { collider.SetEnabled(false); };
  Ball({-1, 2});
  Ball({1, 2});
  Wait(1);
  EXPECT_EQ(block.hits.size(), 1u);
}

TEST_F(Physics, ABodyComesBackAtRestWhereItIsPut) {
  Body& ball = Ball({0, 0});
  Wait(1);
  ball.object.SetActive(false);
  ball.object.SetActive(true);
  EXPECT_EQ(ball.Velocity(), Vec2(0, 0));
  ball.object.position = {3, 9};
  // One tick of gravity moves the ball about 0.003 units, well within the tolerance.
  scene.Tick();
  EXPECT_NEAR(glm::distance(ball.object.position, {3, 9}), 0, 0.01);
}

TEST_F(Physics, AClockwiseLoopKeepsAFastBallIn) {
  Fixed({0, 0}, Shape::Loop({{-2, -2}, {-2, 2}, {2, 2}, {2, -2}}));
  Body& ball = Ball({0, 0});
  ball.AddImpulse({90, 70});
  Wait(3);
  EXPECT_TRUE(Rect::Around({0, 0}, {4, 4}).Contains(ball.object.position));
}

}  // namespace
}  // namespace drophop
