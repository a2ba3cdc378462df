/*
 * Builds the three prize holes at the bottom of the board. Each gets a pipe that balls fall
 * through, effects that wait hidden, a hovering prize icon, and a quantity label on the canvas
 * overlay. Depth does much of the work: balls pass between the back and front pictures of the
 * pipe, so they seem to drop inside. The manager holds the prize pictures and the list of holes.
 */
#include "board/holes/bottom_slots_manager.h"
#include "board/scene/board_scene.h"
#include "foundation/scene/node_kit.h"
#include "platform/kit/sparkle.h"
#include "platform/physics/collider.h"
#include "platform/tween/animator.h"
#include "ui/effects/eff_node.h"
#include "ui/scene/motion.h"

// A hole's object lies in the middle of its mouth. Lengths are world units.
namespace drophop {
namespace {

constexpr float MouthY = -4.22f;
constexpr float HoleSpacing = 3.3f;
// From the middle of the mouth to the middle of its lip.
constexpr float LipX = 0.93f, LipRadius = 0.1f;
constexpr float IconY = 0.6f;

// Open at the bottom, so that a ball that wins nothing falls on. Its sides reach below the height at which balls stop
// touching things, so the trigger is only ever entered from above.
void AddPipe(Object& hole) {
  // The hole and its parents lie at z 0, so the depth constants serve as local z here. The balls
  // at 6.45 fall between the back at 10 and the front at 5.
  WorldPicture(hole, "back", Sprite("board/hole_back"), {0, 0}, depth::HoleBack);
  WorldPicture(hole, "front", Sprite("board/hole_front"), {0, -0.65f}, depth::HoleFront);
  // The side runs from the lip's middle at y 0 down to -1, past the trigger's lower edge at -0.9.
  // Its inner face at 0.85 leaves the trigger, 0.75 to either side, wholly within the pipe.
  for (const float side : {-1.f, 1.f}) {
    hole.AddChild("lip", {side * LipX, 0}).Add<Collider>(Shape::Circle(LipRadius));
    hole.AddChild("side", {side * LipX, -0.5f}).Add<Collider>(Shape::Box({LipRadius * 1.6f, 1}));
  }
  // Low enough that the ball is out of sight behind the pipe when it is taken.
  hole.Add<Collider>(Shape::Polygon({{-0.75f, -0.62f}, {0.75f, -0.62f}, {0.75f, -0.9f}, {-0.75f, -0.9f}}),
                     Collider::Options{.isTrigger = true});
}

// The particles' own object becomes the hidden node, so anything hung on the effect, like the beam
// of a lit hole, hides and shows with it.
EffNode& AddEffect(Object& hole, std::string_view name, float z, Emitter emitter) {
  ParticleSystem& particles = kit::Particles(hole, name, {0, 0}, std::move(emitter));
  particles.object.z = z;
  auto& effect = kit::HiddenNode<EffNode>(particles.object);
  effect.particle = particles;
  return effect;
}

Emitter Fountain() {
  // Starts from the common star burst and narrows it: angles 50 to 130 are centred on 90, straight
  // up, and the stars rise from a strip 1.2 wide instead of a point.
  Emitter stars = kit::StarBurst(1.5f, kit::color::Gold, 16);
  stars.angle = {50, 130};
  stars.speed = {3, 9};
  stars.area = {1.2f, 0};
  stars.gravity = {0, -2};
  return stars;
}

// A rate of 7 for 0.3 s lets out about two arrows, and without loop it then ends by itself.
Emitter RisingArrows() {
  return {.sprite = Sprite("board/effects/chevron"),
          .rate = 7,
          .duration = 0.3f,
          .lifetime = {0.6f},
          .size = {0.8f},
          .speed = {2.6f},
          .angle = {90},
          .colors = {kit::color::Sky},
          .fadeOut = 0.8f};
}

// A lit hole wears a golden collar and shines upwards.
EffNode& AddLight(Object& hole) {
  // One step in front of the pipe's back, at 9, and so still behind the balls.
  EffNode& light = AddEffect(hole, "psInHoleContinue", depth::HoleBack - 1,
                             {.sprite = Sprite("fx/glint"),
                              .rate = 7,
                              .loop = true,
                              .lifetime = {0.8f, 1.3f},
                              .size = {0.16f, 0.34f},
                              .speed = {0.7f, 1.2f},
                              .angle = {90},
                              .area = {1.6f, 0},
                              .colors = {kit::color::Gold, kit::color::White},
                              .fadeIn = 0.2f});
  kit::Picture(light.object, "beam", Sprite("board/effects/beam"),
               {.at = {0, 0.75f}, .size = {2.15f, 1.6f}, .color = kit::color::Gold, .additive = true});
  // Depth is relative to the light at 9: 5 - 10 = -5 brings the collar to 4, just in front of the
  // pipe's front at 5.
  WorldPicture(light.object, "collar", Sprite("board/hole_lit"), {0, -0.25f}, depth::HoleFront - depth::HoleBack);
  return light;
}

SlotsController& AddHole(Object& holes, Object& overlay, float x) {
  auto& hole = holes.AddChild("hole", {x, MouthY}).Add<SlotsController>();
  AddPipe(hole.object);
  hole.psInHoleContinue = AddLight(hole.object);
  hole.psInHole = AddEffect(hole.object, "psInHole", depth::Effects, Fountain());
  hole.psInHoleArrow = AddEffect(hole.object, "psInHoleArrow", depth::HoleBack - 1, RisingArrows());

  // There is no sprite yet, as the prize decides it. Prize pictures differ in shape, so the aspect
  // is kept and each fits into the 1.1 by 0.9 box unstretched.
  hole.icon = kit::Picture(hole.object, "icon", {}, {.at = {0, IconY}, .size = {1.1f, 0.9f}});
  hole.icon->preserveAspect = true;
  // Behind the balls, which pass in front of the prize on their way in.
  hole.icon->object.z = depth::Pegs;
  Clip& hover = hole.object.Add<Animator>().AddState("hover", {.loop = true});
  // Sways between 0.56 and 0.64, evenly about the height at which the icon was placed.
  motion::Sway(hover, hole.icon->object, Clip::Channel::Y, IconY - 0.04f, IconY + 0.04f, 1.8f);

  // The label lives on the canvas and is no child of the hole, so its place is given apart, as an
  // offset of 0.8 below the mouth.
  hole.txtQty = kit::Label(overlay, "txtQty", {.size = 54, .room = {156, 0}, .outline = Color::Rgb(0x0B2A70)});
  hole.txtQtyOffset = {0, -0.8f};
  return hole;
}

}  // namespace

void BuildHoles(Object& board, Object& overlay) {
  auto& holes = board.AddChild("holes").Add<BottomSlotsManager>();
  // Gives each prize type its picture; a new type needs an entry here. The three Generate prizes
  // use the sprites of the very blocks they are named for.
  holes.slotsPropAttribute = {
      {SlotsType::StartMachineSlots, Sprite("board/prizes/spin")},
      {SlotsType::AddCoin, Sprite("board/prizes/coins")},
      {SlotsType::AddMoney, Sprite("icons/money")},
      {SlotsType::AllEntityToCoin, Sprite("board/prizes/grey_to_coin")},
      {SlotsType::AllEmptyToCoin, Sprite("board/prizes/empty_to_coin")},
      {SlotsType::ReplaceObstacleToMoney, Sprite("board/prizes/grey_to_money")},
      {SlotsType::AddBall, Sprite("board/prizes/balls")},
      {SlotsType::InPowerBall, Sprite("board/prizes/powerball")},
      {SlotsType::GenerateLightCoin, Sprite("board/blocks/light_coin")},
      {SlotsType::GenerateIceMoney, Sprite("board/blocks/ice_money")},
      {SlotsType::GenerateBoom, Sprite("board/blocks/bomb")},
      {SlotsType::Special, Sprite("board/prizes/gift")},
  };
  // The list runs from left to right, so index 0 is the left hole and 1 the middle one.
  for (const float x : {-HoleSpacing, 0.f, HoleSpacing}) {
    holes.bottomslotsControllersList.emplace_back(AddHole(holes.object, overlay, x));
  }
}

}  // namespace drophop
