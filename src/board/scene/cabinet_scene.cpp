/*
 * Builds the fixed parts of the board and the templates from which balls are made. BuildCabinet
 * lays the felt, one peg row above and one below the blocks, then kickers and walls for each side.
 * BuildBalls only fills in the ball manager's settings; no ball exists until a template is run on
 * an object. The walls' inner face, WallX, also bounds the range for drops.
 */
#include "board/balls/ball_manager.h"
#include "board/balls/peg.h"
#include "board/scene/board_scene.h"
#include "board/scene/field_grid.h"
#include "platform/kit/sparkle.h"
#include "platform/tween/animator.h"

// What never moves on the board (felt, walls, pegs, console), and the balls. Lengths are world units.
namespace drophop {
namespace {

constexpr float WallX = layout::Field.max.x / CanvasUnitsPerWorldUnit;
constexpr float PegRadius = 0.14f;
constexpr float BallRadius = 0.2f, PinBallRadius = 0.225f;
constexpr PhysicsMaterial Rubber{.friction = 0.05f, .bounciness = 0.7f};

// The glow is handed to the Peg component, so flashSize is the size of the light, not of the solid
// shape.
void MakePeg(Object& peg, Shape shape, float flashSize) {
  peg.Add<Collider>(std::move(shape), Collider::Options{.material = Rubber});
  peg.Add<Peg>(kit::Glow(peg, {0, 0}, flashSize, Color::Rgb(0xFFD0F4)));
}

void AddPegRow(Object& pegs, int row) {
  // A hair off the grid, or a ball dropped in the very middle would dance on the spot.
  constexpr Vec2 Nudge{0.013f, 0};
  for (int column = 0; column < grid::PlacesIn(row); ++column) {
    Object& peg = WorldPicture(pegs, "peg", Sprite("board/peg"), grid::Place(row, column) + Nudge).object;
    MakePeg(peg, Shape::Circle(PegRadius), 1.1f);
  }
}

// A wedge at the end of each short row turns back the balls that would slip down the wall.
void AddKickers(Object& pegs, float side) {
  // Runs one row past the blocks to take in the lower peg row, so the short rows 0, 2, 4 and 6
  // each get a kicker.
  for (int row = 0; row <= grid::BlockRows; ++row) {
    if (!grid::IsShort(row)) continue;
    Object& kicker = pegs.AddChild("kicker", {side * WallX, grid::Place(row, 0).y});
    WorldPicture(kicker, "face", Sprite("board/kicker"), {-side * 0.24f, 0}).object.scale.x = -side;
    // The base reaches 0.1 into the wall, so no gap opens behind the wedge, and the tip points
    // 0.46 into the field.
    MakePeg(kicker, Shape::Polygon({{side * 0.1f, 0.62f}, {-side * 0.46f, 0}, {side * 0.1f, -0.62f}}), 1.9f);
  }
}

// The wall reaches far above its picture, past the top of any screen.
void AddWall(Object& cabinet, float side, Clip& chase) {
  constexpr Vec2 WallSize{4, 60};
  // Centred half its width beyond WallX, so the inner face lies exactly on it. It spans y -15 to
  // 45.
  cabinet.AddChild("wall", {side * (WallX + WallSize.x / 2), 15}).Add<Collider>(Shape::Box(WallSize));
  WorldPicture(cabinet, "rail", Sprite("board/rail"), layout::ToWorld({side * 507, -175})).object.scale.x = -side;

  constexpr int Bulbs = 20, Phases = 4;
  constexpr float Beat = 0.3f, Dimmed = 0.3f;
  for (int i = 0; i < Bulbs; ++i) {
    const Vec2 at = layout::ToWorld({side * 526, 312 - 52 * static_cast<float>(i)});
    Object& bulb = WorldPicture(cabinet, "bulb", Sprite("board/bulb"), at).object;
    std::vector<Clip::Key> keys;
    // Bulb i is lit on the beats that equal i modulo 4, so bulb 0 shines at 0 s, bulb 1 at 0.3 s,
    // bulb 2 at 0.6 s, and the light runs downwards. The fifth key, at 1.2 s, repeats the first,
    // which closes the loop without a jump.
    for (int beat = 0; beat <= Phases; ++beat) {
      keys.push_back({Beat * static_cast<float>(beat), beat % Phases == i % Phases ? 1 : Dimmed});
    }
    chase.Track(bulb, Clip::Channel::Alpha, std::move(keys));
  }
}

Template Ball(std::string_view sprite, float radius, float bounciness, Color halo) {
  // The template runs long after this function has returned, so it captures by value and holds a
  // Sprite instead of the name's view.
  return [=, sprite = Sprite(sprite)](Object& ball) {
    ball.tag = BallController::Tag;
    kit::Glow(ball, {0, 0}, radius * 5, halo);
    // Drawn a little wider than the solid circle: 2.3 radii across against 2.
    kit::Picture(ball, "face", sprite, {.size = {radius * 2.3f, 0}});
    auto& body =
        ball.Add<Body>(Shape::Circle(radius), Body::Options{.material = {.friction = 0.05f, .bounciness = bounciness},
                                                            .mass = 0.5f,
                                                            .linearDamping = 0.1f,
                                                            .maxSpeed = 12});
    ball.Add<BallController>().rBody = body;
  };
}

}  // namespace

void BuildCabinet(Object& board) {
  WorldPicture(board, "felt", Sprite("board/field"), layout::ToWorld({0, -140}), depth::Felt);

  Object& pegs = board.AddChild("pegs");
  pegs.z = depth::Pegs;
  // The pegs carry on the stagger of the blocks. Row -1 counts as long, since -1 % 2 is -1 and not
  // 0, and gets 7 pegs above the 6 places of row 0; row 6 is short and gets 6 below the 7 of row
  // 5.
  AddPegRow(pegs, -1);
  AddPegRow(pegs, grid::BlockRows);

  Object& cabinet = board.AddChild("cabinet");
  cabinet.z = depth::Cabinet;
  // Both walls write their bulbs into this one clip, so the two sides blink in step.
  Clip& chase = cabinet.Add<Animator>().AddState("chase", {.loop = true});
  for (const float side : {-1.f, 1.f}) {
    AddKickers(pegs, side);
    AddWall(cabinet, side, chase);
  }
  WorldPicture(cabinet, "console", Sprite("board/console"), layout::ToWorld({0, layout::Field.min.y - 288}));
}

void BuildBalls(Object& board) {
  auto& balls = board.AddChild("balls").Add<BallManager>();
  balls.BallWhitePref = Ball("icons/ball", BallRadius, 0.54f, Color::Rgb(0xC9D4FF, 0.5f));
  balls.BallPinPref = Ball("board/pin_ball", PinBallRadius, 0.85f, kit::color::Gold.WithAlpha(0.8f));
  // Measured with the larger ball so that it suits both: a pin ball whose centre is this far from
  // the middle still clears the wall by half its radius.
  balls.dropRange = WallX - PinBallRadius * 1.5f;
  balls.dropSpeed = 6;
}

}  // namespace drophop
