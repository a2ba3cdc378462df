/*
 * Runs a driven game on a temporary profile and gives the benchmarks ways to bring it into a
 * wanted state. The player's progress is written between making the driver and launching it, so
 * the game starts up with it in place.
 */
#include "bench_game.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "board/balls/ball_manager.h"
#include "player/player_data_manager.h"
#include "ui/ui_manager.h"

namespace drophop::bench {
namespace {

constexpr int64_t StartTime = 1'799'143'200;

}  // namespace

BenchGame::BenchGame() : profileFolder(std::filesystem::temp_directory_path() / "drophop-bench-XXXXXX") {
  // Fills in the six X's in place, so profileFolder holds the real name from here on.
  if (!mkdtemp(profileFolder.data())) throw std::runtime_error("cannot make a profile folder");
  driver.emplace(Driver::Options{.profileFolder = profileFolder, .start = StartTime, .size = ScreenSize});
  PlayerDataManager::isGetFirstBigGift.Set(true);
  PlayerDataManager::MainGameGuideProgress.Set(1);
  PlayerDataManager::IsFirstUseSlotMachine.Set(false);
  driver->Launch();
}

BenchGame::~BenchGame() {
  // Members outlive the destructor's body, so the driver is ended by hand before its folder is
  // removed.
  driver.reset();
  std::filesystem::remove_all(profileFolder);
}

void BenchGame::PassLoadingScreen() {
  while (!UIManager::ins->IsLoadingClosed()) Tick();
}

void BenchGame::TopUpBalls(int count) {
  BallManager& balls = *BallManager::ins;
  const auto inPlay = std::ranges::count_if(balls.object.Children(), &Object::IsActive);
  // The difference is signed: with 120 in play and 100 wanted it is -20, and nothing is dropped.
  for (auto missing = count - inPlay; missing > 0; --missing) {
    const float x = whim.Float(-4.5f, 4.5f);
    balls.DropBall(Vec2{x, whim.Float(-1, 3)});
  }
}

void BenchGame::PlayOrdinarily(double seconds) { driver->Monkey(seconds); }

}  // namespace drophop::bench
