/*
 * Picks and pays the angel's gift. An index inside the schedule takes its entry, and any other a
 * random gift. Balls, coins and cents go to the wallet, while the block gifts go to the field as
 * effects that turn existing obstacles into the wanted kind. The gift is returned for the caller
 * to report, with the count filled in for blocks.
 */
#include "board/angel/angel_rewards.h"

#include "board/game_manager.h"
#include "board/holes/bottom_slots_manager.h"
#include "board/holes/slots_controller.h"
#include "board/obstacles/obstacle_manager.h"
#include "platform/core/random.h"

namespace drophop {
namespace {

using enum AngelReward;

constexpr std::string_view From = "hookOnAngel";

constexpr AngelGift Balls(int count) { return {AddBall, count}; }
constexpr AngelGift Coins(int count) { return {AddCoin, count}; }
constexpr AngelGift Cents(int count) { return {AddMoney, count}; }
// How many blocks these bring depends on the balances.
constexpr AngelGift Ice{GenerateIceMoneys}, Flash{GenerateLightCoins}, Bomb{GenerateBoom};

// Read row by row, eight to a row: index 0 is 66 cents, index 3 ice, and index 39, the last, a
// bomb.
constexpr AngelGift Schedule[] = {
    Cents(66), Balls(10), Coins(3888), Ice,   Cents(22), Balls(10), Coins(1888), Flash,
    Cents(36), Balls(15), Coins(6666), Ice,   Cents(18), Balls(15), Coins(1888), Flash,
    Cents(28), Balls(10), Coins(3666), Bomb,  Cents(32), Balls(10), Coins(5000), Ice,
    Cents(28), Balls(15), Coins(2222), Flash, Cents(31), Balls(15), Coins(1888), Ice,
    Cents(28), Balls(10), Coins(2888), Flash, Cents(18), Balls(15), Coins(3666), Bomb,
};

// Coins and cents take their amounts from the holes' configuration at each call. Bombs come from
// the schedule alone.
AngelGift RandomGift() {
  BottomSlotsManager& holes = *BottomSlotsManager::ins;
  const AngelGift gifts[] = {Balls(15), Cents(holes.GetMaxConfig(SlotsType::AddMoney).addQty),
                             Coins(holes.GetMaxConfig(SlotsType::AddCoin).addQty), Ice, Flash};
  return Random::Pick(gifts);
}

// Each block goes to another area of the field.
int SendBlocks(ObstacleType kind) {
  ObstacleManager& field = *ObstacleManager::ins;
  const int count = SlotsController::GetPropsCount(kind);
  std::vector<int> areas{0, 1, 2};
  for (int i = 0; i < count; ++i) {
    ObstacleController* target = field.GetObstacle(kind, SlotsController::GetRandomNumInList(areas));
    // An area without a fitting obstacle is passed over. The change of type is handed to the
    // effect as a callback, not made here.
    if (target) field.AngelRbToTarget(kind, target->object.WorldPosition(), [target, kind] { target->SetType(kind); });
  }
  return count;
}

}  // namespace

AngelGift GrantAngelReward(int index) {
  // Index 39 is still scheduled, while 40 or a negative index draws at random.
  const bool isScheduled = index >= 0 && index < std::ssize(Schedule);
  AngelGift gift = isScheduled ? Schedule[index] : RandomGift();
  GameManager& wallet = *GameManager::ins;
  switch (gift.kind) {
    case AddBall: wallet.AddBall(gift.count, true, From, GameManager::FromBallShop); break;
    case AddCoin: wallet.AddCoin(gift.count, isScheduled ? From : ""); break;
    case AddMoney: wallet.AddMoney(gift.count, "angel"); break;
    case GenerateIceMoneys: gift.count = SendBlocks(ObstacleType::iceMoney); break;
    case GenerateLightCoins: gift.count = SendBlocks(ObstacleType::lightCoin); break;
    case GenerateBoom: gift.count = SendBlocks(ObstacleType::boom); break;
  }
  return gift;
}

}  // namespace drophop
