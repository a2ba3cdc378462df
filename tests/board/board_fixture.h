#pragma once

#include "board/balls/ball_manager.h"
#include "board/holes/bottom_slots_manager.h"
#include "board/obstacles/obstacle_manager.h"
#include "board/slots/slot_machine_manager.h"
#include "player/player_data_manager.h"
#include "support/game.h"

namespace drophop {

// A player who is past the welcome gift and the guide, in front of the board.
class Board : public Game {
 protected:
  using Player = PlayerDataManager;

  // In screenshot pixels, clear of every button.
  static constexpr Vec2 OnTheField{200, 500};

  // The slot machine is kept busy, so that no spin changes the board under the test.
  void Open() {
    Player::isGetFirstBigGift.Set(true);
    Player::MainGameGuideProgress.Set(1);
    Launch();
    Wait(3.5);
    SlotMachineManager::ins->isRun = true;
  }

  static ObstacleManager& Field() { return *ObstacleManager::ins; }
  static ObstacleController& Block(size_t index) { return *Field().ObstacleList().at(index); }
  static SlotsController& Hole(size_t index) { return *BottomSlotsManager::ins->bottomslotsControllersList.at(index); }

  static int CountOf(ObstacleType kind) {
    return static_cast<int>(std::ranges::count(Field().ObstacleList(), kind, &ObstacleController::Type));
  }

  static void FillField(ObstacleType kind) {
    for (ObstacleController* block : Field().ObstacleList()) block->SetType(kind);
  }

  static void UsePrizes(std::string_view row) {
    BottomSlotsManager::ins->slotsPropConfig = ReadPrizeTable(Table::FromText(fmt::format(R"({{"9999": {}}})", row)));
  }

  // From now on every hole pays one coin and does nothing else.
  static void CalmHoles() {
    UsePrizes(R"([{"type": "AddCoin", "addQty": 1, "probability": 1}])");
    for (size_t hole = 0; hole < 3; ++hole) Hole(hole).RandomType();
  }

  static std::vector<Object*> BallsInPlay() {
    std::vector<Object*> balls = BallManager::ins->object.Children();
    std::erase_if(balls, [](const Object* ball) { return !ball->IsActive(); });
    return balls;
  }

  // A new white ball at a world point, on its way down.
  static Object& BallAt(Vec2 point) {
    const std::vector<Object*> before = BallsInPlay();
    BallManager::ins->DropBall(0.f);
    std::vector<Object*> added = BallsInPlay();
    std::erase_if(added, [&](Object* ball) { return std::ranges::count(before, ball) > 0; });
    added.at(0)->position = point;
    return *added.front();
  }
};

}  // namespace drophop
