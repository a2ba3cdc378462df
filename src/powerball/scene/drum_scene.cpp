/*
 * Builds the drum as a tree of world objects: the machine and its wall, the mask line, the
 * obstacles, the wind zone and the pipe. The parts that move during a draw are handed to the
 * BlColorBallGameView on the root, which also gets the two kinds of ball as templates. The height
 * of the mask is shared state: the line takes its length from it, and the obstacles' lights take
 * their brightness from it. Nothing moves or shows after building, because the drum starts
 * inactive and the wind has only been told its full strength.
 */
#include <cmath>

#include "board/scene/board_scene.h"
#include "foundation/scene/node_kit.h"
#include "platform/kit/sparkle.h"
#include "platform/physics/physics_world.h"
#include "platform/scene/scene.h"
#include "platform/tween/animator.h"
#include "powerball/bl_color_ball_block.h"
#include "powerball/bl_color_ball_game_view.h"
#include "powerball/scene/powerball_scene.h"
#include "powerball/scene/ticket_ball.h"
#include "powerball/wind_component.h"

namespace drophop {
namespace {

// All lengths are world units, and all points but the first are measured from the drum's middle.
constexpr Vec2 DrumCentre{0, 0.9f};
constexpr float DrumRadius = 3.3f, BulbRingRadius = 3.53f;
constexpr float BallSize = 0.72f, DrawnBallSize = 1.8f;
constexpr float BlockRadius = 0.27f;
// They leave a lane along the wall, and are too far apart for a pair of balls to wedge between neighbours in a row.
constexpr Vec2 BlockPlaces[] = {{0, 1.8f}, {-1.55f, 0.7f}, {1.55f, 0.7f}, {0, -0.4f}};
// With the mask at 1.25 only the obstacle at 1.8 is above it; at -0.9 all of them are, as the
// lowest stands at -0.4. Moving an obstacle or either height changes which ones pay.
constexpr float MaskTop = 1.25f, MaskBottom = -0.9f;
constexpr Vec2 PipeFoot{0, 3.85f};

constexpr Vec2 Gravity{0, -10};
// It blows along the floor, so the balls run up the right-hand wall and rain down through the obstacles.
constexpr Rect WindZone{{-3.2f, -3.4f}, {2, -2}};
constexpr Vec2 WindForce{120, 0};

// The order of drawing: the larger lies behind.
namespace layer {
// The mask line lies behind the obstacles and balls but in front of the drum's back, and the glass
// covers them all.
constexpr float Stage = 12, Pipe = 10, Back = 8, Mask = 6, Blocks = 5, Balls = 4, Glass = 2, Bulbs = 1, Sparks = -1;
}

// Keeps the mask line as long as the drum is wide at its height.
class MaskLine : public Component {
  // The length is the circle's chord at this height: about 6.11 at 1.25 and 6.35 at -0.9. The
  // height must stay within the radius, or the root has no real value. It is measured from the
  // constant DrumCentre, so the drum must not be moved without it.
  void LateUpdate() override {
    const float height = object.WorldPosition().y - DrumCentre.y;
    object.size.x = 2 * std::sqrt(DrumRadius * DrumRadius - height * height);
  }
};

// Shines on an obstacle while it is above the mask line, where it pays.
class PayingLight : public Component {
 public:
  PayingLight(Object& mask, CanvasGroup& light) : mask(mask), light(light) {}

 private:
  // The light fades in as the line crosses the obstacle: dark while its centre is a full radius
  // below the line, half lit when level with it, fully lit a radius above. At rest there is no
  // half light, since the nearest centres are 0.55 from the upper position and 0.5 from the lower.
  void LateUpdate() override {
    const float above = object.WorldPosition().y - mask->WorldPosition().y;
    light->alpha = glm::smoothstep(-BlockRadius, BlockRadius, above);
  }

  Handle<Object> mask;
  Handle<CanvasGroup> light;
};

// A template is given no colour or number, so each ball starts white with an empty "Value". The
// tag has to be the one that BlColorBallBlock names.
void DrumBall(Object& ball) {
  ball.tag = BlColorBallBlock::BallTag;
  ball.z = layer::Balls;
  MakeTicketBall(ball, BlColorBallType::white, BallSize);
  ball.Add<Body>(Shape::Circle(BallSize / 2),
                 Body::Options{.material = {.friction = 0, .bounciness = 0.8f}, .linearDamping = 0.3f, .maxSpeed = 20});
}

// Its own canvas brings this ball in front of the screen, which the balls in the drum stay behind.
// The glow at 1 and "Fx2" at 0.5 lie behind the face, the glow furthest back.
void DrawnBall(Object& ball) {
  constexpr int InFrontOfScreen = 3;
  ball.Add<Canvas>(InFrontOfScreen);
  MakeTicketBall(ball, BlColorBallType::white, DrawnBallSize);
  kit::Glow(ball, {0, 0}, DrawnBallSize * 2, kit::color::Gold.WithAlpha(0.8f)).object.z = 1;
  Emitter glints = kit::Twinkle(Vec2(DrawnBallSize * 1.3f), 0.7f, 16);
  // "Fx1" has to wait until it is played, or it would glint from the moment the ball appears.
  glints.playOnAwake = false;
  kit::Particles(ball, "Fx1", {0, 0}, glints);
  kit::Particles(ball, "Fx2", {0, 0}, kit::StarBurst(2.6f, kit::color::Gold, 18)).object.z = 0.5f;
}

// Both emitters start by themselves, so creating the effect is enough to play it.
void HitSparks(Object& effect) {
  effect.z = layer::Sparks;
  Emitter stars = kit::StarBurst(1, kit::color::White, 6);
  stars.playOnAwake = true;
  effect.Add<ParticleSystem>(stars);
  kit::Particles(effect, "ring", {0, 0},
                 {.sprite = Sprite("fx/ring"),
                  .burst = 1,
                  .playOnAwake = true,
                  .lifetime = {0.3f},
                  .size = {0.4f},
                  .endScale = 3,
                  .fadeOut = 0.8f});
}

// Two sets of bulbs around the rim, which light up in turn.
void AddBulbs(Object& drum) {
  constexpr int Bulbs = 17;
  // The bulbs run from 114 to 114 + 16 * 19.5 = 426 degrees, which is 66 again. That leaves 48
  // degrees open around 90, where the pipe stands.
  constexpr float FirstAngle = 114, Spacing = 19.5f;
  Object& ring = drum.AddChild("bulbs");
  Object* sets[] = {&ring.AddChild("even"), &ring.AddChild("odd")};
  for (int i = 0; i < Bulbs; ++i) {
    const Vec2 at = Direction(FirstAngle + Spacing * static_cast<float>(i)) * BulbRingRadius;
    WorldPicture(*sets[i % 2], "bulb", Sprite("powerball/bulb"), at, layer::Bulbs);
  }
  for (Object* set : sets) set->Add<CanvasGroup>();
  // The two tracks run in opposite phase, and each ends on the value it began with, so the loop
  // repeats every 1.2 seconds without a jump.
  ring.Add<Animator>()
      .AddState("blink", {.loop = true})
      .Track(*sets[0], Clip::Channel::Alpha, {{0, 1}, {0.6f, 0.3f}, {1.2f, 1}})
      .Track(*sets[1], Clip::Channel::Alpha, {{0, 0.3f}, {0.6f, 1}, {1.2f, 0.3f}});
}

void AddMachine(Object& drum) {
  WorldPicture(drum, "stage", Sprite("powerball/stage"), {0, 0}, layer::Stage);
  kit::Particles(drum, "glints", {0, 1.5f}, kit::Twinkle({10.4f, 10}, 0.5f, 7)).object.z = layer::Pipe;
  WorldPicture(drum, "back", Sprite("powerball/drum_back"), {0, 0}, layer::Back);
  WorldPicture(drum, "glass", Sprite("powerball/drum_glass"), {0, 0}, layer::Glass);
  AddBulbs(drum);

  constexpr int Sides = 48;
  std::vector<Vec2> clockwise;
  // The wall is an outline, since the balls have to move inside it. With 48 sides its corners lie
  // at 3.3 and the middles of its sides at about 3.293, close enough to the drawn circle that
  // balls seem to touch the rim.
  for (int i = 0; i < Sides; ++i) clockwise.push_back(Direction(-360.f * static_cast<float>(i) / Sides) * DrumRadius);
  drum.AddChild("wall").Add<Collider>(Shape::Loop(std::move(clockwise)));
}

// The extra parent marks the lower position: the line starts 1.25 + 0.9 = 2.15 above it and
// reaches it at a local height of 0.
Object& AddMask(Object& drum) {
  Object& floor = drum.AddChild("maskFloor", {0, MaskBottom});
  Object& mask = WorldPicture(floor, "mask", Sprite("powerball/mask"), {0, MaskTop - MaskBottom}, layer::Mask).object;
  mask.Add<MaskLine>();
  return mask;
}

// The tables are read once and serve every obstacle. The dark picture stays as it is, and only the
// lit one on top of it fades, through the CanvasGroup handed to PayingLight.
void AddBlocks(Object& drum, Object& mask) {
  const auto probabilities = ReadHitProbabilities(Table::Load("json/BlColorBallHitProbabilityConfig"));
  const auto coins = ReadHitCoins(Table::Load("json/BlColorBallHitCoinConfig"));
  for (const Vec2& place : BlockPlaces) {
    Object& object = drum.AddChild("block", place);
    WorldPicture(object, "dark", Sprite("powerball/block"), {}, layer::Blocks);
    Object& lit = WorldPicture(object, "lit", Sprite("powerball/block_lit"), {}, layer::Blocks).object;
    object.Add<PayingLight>(mask, lit.Add<CanvasGroup>());
    object.Add<Collider>(Shape::Circle(BlockRadius));
    auto& block = object.Add<BlColorBallBlock>(probabilities, coins);
    block.mask = mask;
    block.hitFxPref = HitSparks;
  }
}

WindComponent& AddWind(Object& drum) {
  Object& zone = drum.AddChild("wind", WindZone.Centre());
  // It must be a trigger: the balls pass through it, and WindComponent learns of them from its
  // enter and exit calls.
  zone.Add<Collider>(Shape::Box(WindZone.Size()), Collider::Options{.isTrigger = true});
  auto& wind = zone.Add<WindComponent>();
  wind.Force = WindForce;
  return wind;
}

Vrex::Node& AddPipe(Object& drum) {
  Object& pipe = WorldPicture(drum, "nodePipe", Sprite("powerball/pipe"), PipeFoot, layer::Pipe).object;
  // With the pivot at the foot, a change of the pipe's height or scale leaves its lower end where
  // it is.
  pipe.pivot.y = 0;
  return kit::ShownNode(pipe);
}

}  // namespace

void BuildPowerballDrum() {
  Object& root = Scene::Current().Root().AddChild("blColorBallGameView");
  auto& view = root.Add<BlColorBallGameView>(DrawScript(Table::Load("json/BlColorBallConfig")));
  Object& drum = root.AddChild("drum", DrumCentre);
  // Only this child is switched off. The view sits on the root, which stays active, so its
  // routines do not depend on the drum being shown.
  drum.SetActive(false);
  drum.Add<PhysicsWorld>(Gravity).substeps = 2;

  AddMachine(drum);
  // The mask comes before the obstacles, which keep a handle to it. It must also be set before the
  // view's Awake, which stores its position.
  view.mask = AddMask(drum);
  AddBlocks(drum, *view.mask);
  view.wind = AddWind(drum);
  view.nodePipe = AddPipe(drum);
  view.blColorBallPrefParent = drum.AddChild("blColorBallPrefParent");
  view.blColorBallPref = DrumBall;
  view.pipeBigBallPref = DrawnBall;
  view.whiteImg = TicketBallSprite(BlColorBallType::white);
  view.redImg = TicketBallSprite(BlColorBallType::red);
  view.whiteCount = 17;
  view.redCount = 15;
}

}  // namespace drophop
