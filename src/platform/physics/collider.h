#pragma once

#include <vector>

#include "platform/physics/physics_world.h"

class b2Body;

namespace drophop {

// An outline around an object's pivot, in the units of its physics world. The object's scale does not change it.
struct Shape {
  enum class Kind { Circle, Polygon, Chain, Loop };

  static Shape Circle(float radius) { return {.kind = Kind::Circle, .radius = radius}; }
  // `rounding` is the radius of the corners.
  static Shape Box(Vec2 size, float rounding = 0);
  // Convex, with at most eight corners.
  static Shape Polygon(std::vector<Vec2> corners) { return {.kind = Kind::Polygon, .points = std::move(corners)}; }
  // Thin walls that are solid only on their right-hand side: a loop that runs clockwise keeps things in.
  static Shape Chain(std::vector<Vec2> points) { return {.kind = Kind::Chain, .points = std::move(points)}; }
  static Shape Loop(std::vector<Vec2> points) { return {.kind = Kind::Loop, .points = std::move(points)}; }

  Kind kind = Kind::Circle;
  float radius = 0;
  std::vector<Vec2> points;
};

// Of two materials that meet, the greater bounciness counts, and the geometric mean of the frictions.
struct PhysicsMaterial {
  float friction = 0.2f;
  float bounciness = 0;
};

// A shape in the nearest physics world above its object. By itself it stays where it was when it was switched on; a
// `Body` moves. Its contacts reach every component of its object after the step, unless either collider has been
// switched off meanwhile.
class Collider : public Component {
 public:
  struct Options {
    PhysicsMaterial material;
    // Reports what enters and leaves it, and stops nothing.
    bool isTrigger = false;
    // Goes wherever the game moves its object.
    bool followsObject = false;
  };

  Collider(Shape shape, Options options);
  explicit Collider(Shape shape) : Collider(std::move(shape), {}) {}
  ~Collider() override;

  bool IsTrigger() const { return options.isTrigger; }
  const Shape& GetShape() const { return shape; }
  void SetShape(Shape newShape);
  const PhysicsMaterial& Material() const { return options.material; }
  void SetMaterial(PhysicsMaterial material);
  // False lets it pass through everything, triggers too.
  void SetCollides(bool collides);
  // Grows each time the collider is switched on, so a contact from an earlier life is never delivered.
  uint32_t Life() const { return life; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  // Makes a new Box2D body ready for this kind of collider.
  virtual void Prepare(b2Body& created);
  virtual bool IsMoving() const { return options.followsObject; }
  // Before and after each step, for colliders that move.
  virtual void ReadObject();
  virtual void WriteObject() {}
  // From the space in which the object is placed to the physics world's.
  Affine ParentToPhysics() const;

  // Null while the collider is switched off.
  b2Body* body = nullptr;

 private:
  friend class PhysicsWorld;

  void CreateBody();
  void DestroyBody();
  void Rebuild();

  Shape shape;
  Options options;
  Handle<PhysicsWorld> world;
  uint32_t life = 0;
  bool collides = true;
};

// A collider that gravity, forces and contacts move. Switched off and on again, it comes back at rest; setting its
// object's position moves it there.
class Body : public Collider {
 public:
  struct Options {
    PhysicsMaterial material;
    float mass = 1;
    float gravityScale = 1;
    float linearDamping = 0;
    float angularDamping = 0;
    // World units a second; 0 for no limit.
    float maxSpeed = 0;
    // Whether the object turns with the body. A shaded ball looks best upright, and is cheaper to draw.
    bool turnsObject = false;
  };

  Body(Shape shape, Options options) : Collider(std::move(shape), {.material = options.material}), options(options) {}

  // Each is ignored, or zero, while the body is switched off.
  Vec2 Velocity() const;
  void SetVelocity(Vec2 velocity);
  void AddImpulse(Vec2 impulse);
  // Acts during the next tick's step.
  void AddForce(Vec2 force);

 private:
  void Prepare(b2Body& created) override;
  bool IsMoving() const override { return true; }
  void ReadObject() override;
  void WriteObject() override;

  Options options;
  // What the last step left in the object; anything else there is the game's doing.
  Vec2 writtenPosition{0, 0};
};

}  // namespace drophop
