/*
 * Builds the places where blocks can stand and sets up the obstacle manager. The tree goes field,
 * area, row, block, with two rows to an area, and the letter map gives each place its role. A
 * place starts out empty: its socket shows, while its collider and look are switched off.
 */
#include "board/obstacles/obstacle_manager.h"
#include "board/scene/blasts.h"
#include "board/scene/board_scene.h"
#include "board/scene/field_grid.h"

namespace drophop {
namespace {

constexpr int RowsPerArea = 2;
// World units. Every kind is round to a ball, so that none can lie on top of one.
constexpr float BlockRadius = 0.38f;

// One letter for each place: 'n' never holds a grey block, 'a' may get the idle angel's bomb, and 's' gets one of the
// slot machine's.
constexpr std::string_view Places[grid::BlockRows] = {
    "n.ss.n",   //
    ".a.n.a.",  //
    "s.aa.s",   //
    "n.s.s.n",  //
    ".a..a.",   //
    ".s.n.s.",
};

// The place is a world point used as a local one, which holds only while the row, area and field
// above it stay at x and y zero.
void AddBlock(Object& row, Vec2 at, char role) {
  Object& object = row.AddChild("block", at);
  if (role == 'a') object.tag = ObstacleController::BoomPlaceTag;
  auto& block = object.Add<ObstacleController>();
  block.dontEntity = role == 'n';
  block.isSlotMachineBoomPos = role == 's';
  block.collider = object.Add<Collider>(Shape::Circle(BlockRadius));
  block.collider->SetEnabled(false);
  // Hung on the place and not on the look, so it stays in view when the look is hidden. Depth is
  // relative to the parent at 7, so 15 - 7 = 8 puts it at 15.
  WorldPicture(object, "socket", Sprite("board/blocks/socket"), {0, 0}, depth::Sockets - depth::Blocks);

  auto& look = object.AddChild("look").Add<ObstacleLook>();
  // Hides face and cracks together, as both are children of the look.
  look.object.SetActive(false);
  look.crackStages = {Sprite("board/blocks/cracks_1"), Sprite("board/blocks/cracks_2"),
                      Sprite("board/blocks/cracks_3")};
  look.face = WorldPicture(look.object, "face", Sprite("board/blocks/coin"));
  look.cracks = WorldPicture(look.object, "cracks", look.crackStages.front());
  block.look = look;
}

}  // namespace

void BuildObstacleField(Object& board) {
  auto& field = board.AddChild("obstacles").Add<ObstacleManager>();
  field.object.z = depth::Blocks;
  field.obstacleConfig = {
      {ObstacleType::entity, 1, Sprite("board/blocks/grey")},
      {ObstacleType::coin, 4, Sprite("board/blocks/coin")},
      {ObstacleType::money, 2, Sprite("board/blocks/money")},
      {ObstacleType::lightCoin, 4, Sprite("board/blocks/light_coin")},
      {ObstacleType::iceMoney, 4, Sprite("board/blocks/ice_money")},
      {ObstacleType::boom, 2, Sprite("board/blocks/bomb")},
  };
  field.e_baozha_da = LargeBlast;
  field.e_baozha_xiao = SmallBlast;
  field.angelEffectOriginPos = board.AddChild("angelEffectOriginPos", layout::ToWorld({0, layout::Field.max.y}));
  field.shakeCamera = Camera::main->object.Add<ShakeCamera>();

  for (int row = 0; row < grid::BlockRows; ++row) {
    // Rows 0, 2 and 4 open a new area, and each row joins the last one. Row 0 must open one, or
    // there would be no last child to take.
    if (row % RowsPerArea == 0) field.object.AddChild("area");
    Object& line = field.object.Children().back()->AddChild("row");
    for (int column = 0; column < grid::PlacesIn(row); ++column) {
      // Each string needs as many letters as its row has places, 6 for even rows and 7 for odd
      // ones; at() throws if one is too short.
      AddBlock(line, grid::Place(row, column), Places[row].at(static_cast<size_t>(column)));
    }
  }
}

}  // namespace drophop
