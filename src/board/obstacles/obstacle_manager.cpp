/*
 * Builds the obstacle field from tables, refills it as blocks are cleared, and carries out the
 * changes that the slot machine and the angel bring. UpdateRows picks the table rows that match
 * the player's balances, once before a build and then every second, and the other methods read
 * them through InForce. Refills run from CheckCreateObstacles through JudgeRefill, which picks the
 * odds. Rewards that fly in go through GenerateEffect and act only on arrival, so the field may
 * have changed since they set out.
 */
#include "board/obstacles/obstacle_manager.h"

#include <algorithm>
#include <numeric>

#include "board/angel/angel_mgr.h"
#include "board/holes/bottom_slots_manager.h"
#include "board/slots/slot_machine_manager.h"
#include "foundation/sound/q_audio_manager.h"
#include "foundation/sound/q_vibration_manager.h"
#include "platform/core/log.h"
#include "platform/tween/tween.h"
#include "player/player_data_manager.h"
#include "reward/reward_gift_sdk.h"

namespace drophop {
namespace {

using enum ObstacleType;
using Blocks = ObstacleManager::Blocks;
using Player = PlayerDataManager;

constexpr int AreaCount = 3;
constexpr int FailedPicksPerBuild = 200;
// From this share of grey blocks on, refills use their other odds.
constexpr float ManyGreyShare = 0.2f;
// World units, and world units a second.
constexpr float BlastRadius = 2;
constexpr float SlotMachineFlightSpeed = 5;
constexpr int RumbleMilliseconds = 50;

Blocks BlocksUnder(const Object& part) { return part.GetAllInChildren<ObstacleController>(); }

// Takes the list by value, so filtering never shrinks the caller's list.
template <class Test>
Blocks Where(Blocks blocks, Test test) {
  std::erase_if(blocks, [&](const ObstacleController* block) { return !test(*block); });
  return blocks;
}

Blocks OfKind(const Blocks& blocks, ObstacleType kind) {
  return Where(blocks, [kind](const auto& block) { return block.Type() == kind; });
}

ObstacleController* AnyOf(const Blocks& blocks) { return blocks.empty() ? nullptr : Random::Pick(blocks); }

// A random block of the first of the kinds that is present.
ObstacleController* Preferring(const Blocks& blocks, std::initializer_list<ObstacleType> kinds) {
  for (const ObstacleType kind : kinds) {
    if (ObstacleController* block = AnyOf(OfKind(blocks, kind))) return block;
  }
  return nullptr;
}

void SetAll(const Blocks& blocks, ObstacleType kind) {
  for (ObstacleController* block : blocks) block->SetType(kind);
}

// At the limit, builds and refills put coin blocks where the tables ask for money.
bool IsAtMoneyLimit() { return Player::Money.Get() >= Player::LimitMoney.Get(); }

}  // namespace

ObstacleManager::ObstacleManager()
    : obstacleCreateConfig(ReadObstacleCreateConfig(Table::Load("json/ObstacleCreateConfig"))),
      hitCreateObstacleConfig(ReadHitCreateObstacleConfig(Table::Load("json/HitCreateObstacleConfig"))),
      hitCoinConfig(ReadHitCoinConfig(Table::Load("json/MainGameHitCoinConfig"))) {
  // The tables are loaded in the constructor, so they are ready before Awake and Start run.
  ins = this;
}

void ObstacleManager::Awake() {
  shakeCamera->SetEnabled(false);
  // Gathered once: blocks change their kind but are not added or removed, so the list stays valid.
  obstacleList = BlocksUnder(object);
}

void ObstacleManager::Start() {
  CreateSceneObstacleForConfig();
  StartRoutine(RefreshRows());
}

Routine ObstacleManager::RefreshRows() {
  for (;;) {
    co_await Seconds(1);
    UpdateRows();
  }
}

void ObstacleManager::UpdateRows() {
  // The results are not used here. The calls are made for the row that they leave in force, so a
  // change of balance takes up to a second to show in payouts and odds.
  obstacleCreateConfig.EntryFor(Player::Money.Get());
  hitCoinConfig.EntryFor(Player::Coin.Get());
  hitCreateObstacleConfig.EntryFor(Player::Money.Get());
}

int ObstacleManager::CurrentHitCoins() const {
  const int coins = hitCoinConfig.InForce().row;
  // A row of 0 stands for no amount of its own, and the last entry's amount is paid. This needs a
  // table with at least one entry.
  return coins != 0 ? coins : hitCoinConfig.Entries().back().row;
}

ObstacleConfig ObstacleManager::GetObstacleConfigByType(ObstacleType type) const {
  const auto found = std::ranges::find(obstacleConfig, type, &ObstacleConfig::type);
  return found != obstacleConfig.end() ? *found : ObstacleConfig{};
}

int ObstacleManager::Count(ObstacleType type) const {
  return static_cast<int>(std::ranges::count(obstacleList, type, &ObstacleController::Type));
}

Blocks ObstacleManager::GetNearObstacleList(const ObstacleController& bomb) const {
  return Where(obstacleList, [centre = bomb.object.WorldPosition()](const auto& block) {
    // The rim counts as inside. The bomb lies at distance 0, so it is in its own list as long as
    // its place is not empty.
    return block.Type() != empty && glm::distance(block.object.WorldPosition(), centre) <= BlastRadius;
  });
}

ObstacleController* ObstacleManager::GetObstacle(ObstacleType type, int areaIndex) const {
  // A bomb may go to any tagged place of the field, so the area index is ignored for it.
  if (type == boom) {
    const Blocks places =
        Where(obstacleList, [](const auto& block) { return block.object.tag == ObstacleController::BoomPlaceTag; });
    ObstacleController* block = Preferring(places, {entity, empty, coin, money, lightCoin, iceMoney});
    if (!block) Log::Info("没有可用障碍物(优先障碍球位置，其次空位置，再次金币，再次美元，再次特殊金币，再次特殊美元)");
    return block;
  }
  if (areaIndex < 0 || areaIndex >= AreaCount) return nullptr;
  const Blocks area = BlocksUnder(object.Child(static_cast<size_t>(areaIndex)));
  if (type == iceMoney) {
    ObstacleController* block = Preferring(area, {money});
    // Without a money block any other kind will do, even a bomb or a flash coin. Null is left for
    // an area that is all frozen money.
    return block ? block : AnyOf(Where(area, [](const auto& other) { return other.Type() != iceMoney; }));
  }
  ObstacleController* block = Preferring(area, {entity, empty, coin, money, iceMoney});
  if (!block) Log::Info("没有可用障碍物(障碍块，其次空块，再次是金币块 ，再后美金，再后特殊美金)");
  return block;
}

void ObstacleManager::CreateSceneObstacleForConfig() {
  // PlaceBlocks fills only empty places, so the field is emptied first. The rows must also be
  // current before it reads them, and greys can be moved only once all blocks are down.
  SetAll(obstacleList, empty);
  UpdateRows();
  PlaceBlocks();
  MoveGreysOffForbiddenPlaces();
}

void ObstacleManager::PlaceBlocks() {
  const auto& row = obstacleCreateConfig.InForce().row;
  const int wanted = std::accumulate(row.begin(), row.end(), 0, [](int sum, auto entry) { return sum + entry.count; });
  // Stops before anything is placed, which leaves the field empty.
  if (wanted > std::ssize(obstacleList)) return Log::Error("！！！！！配置表中的数量大于场景中的数量了，不能生成场景");

  const bool isMoneyWithheld = RewardGiftSDK::IsRewardClosed() || IsAtMoneyLimit();
  // One allowance for the whole build, not for each kind, and only picks of taken places use it
  // up. Once it is spent, the next miss ends the current kind, so a crowded field may get fewer
  // blocks than the row asks for.
  int picksLeft = FailedPicksPerBuild;
  for (const auto& [type, number] : row) {
    for (int placed = 0; placed < number;) {
      ObstacleController& block = *Random::Pick(obstacleList);
      if (block.Type() == empty) {
        block.SetType(type == money && isMoneyWithheld ? coin : type);
        ++placed;
      } else if (--picksLeft <= 0) {
        break;
      }
    }
  }
}

void ObstacleManager::MoveGreysOffForbiddenPlaces() {
  for (ObstacleController* block : obstacleList) {
    if (!block->dontEntity || block->Type() != entity) continue;
    // The partner comes from the same row, so the count of each kind in a row stays the same.
    // Without a partner the grey block stays where it is.
    ObstacleController* partner = AnyOf(Where(BlocksUnder(*block->object.Parent()), [](const auto& other) {
      return !other.dontEntity && other.Type() != entity;
    }));
    if (!partner) continue;
    // The partner's kind has to be copied before the next line overwrites it.
    block->SetType(partner->Type());
    partner->SetType(entity);
  }
}

void ObstacleManager::CheckCreateObstacles(ObstacleType type) {
  const HitCreateObstacleConfig& row = hitCreateObstacleConfig.InForce().row;
  const Blocks places = OfKind(obstacleList, empty);
  const float emptyShare = static_cast<float>(places.size()) / static_cast<float>(obstacleList.size());
  // With a threshold of 0.75 and 40 places, 10 empty ones allow a refill and 9 do not. A block
  // cleared by a hit still holds its kind here and is not among them; one cleared by Kill is.
  if (emptyShare < 1 - row.createObstacleThreshold) return;

  const ObstacleType kind = Q_Mathf::GetRandNum(row.weights[static_cast<size_t>(JudgeRefill(type))]);
  // A grey block may find no allowed place even when others are empty, and then nothing is placed.
  ObstacleController* target =
      AnyOf(Where(places, [kind](const auto& place) { return kind != entity || !place.dontEntity; }));
  if (target) target->SetType(kind == money && IsAtMoneyLimit() ? coin : kind);
}

RefillCase ObstacleManager::JudgeRefill(ObstacleType cleared) const {
  const auto& row = obstacleCreateConfig.InForce().row;
  const auto moneyEntry = std::ranges::find(row, money, &ObstacleCreateConfig::type);
  const int planned = moneyEntry != row.end() ? moneyEntry->count : 0;
  // Frozen money is not counted. A money block that a hit has just cleared still is, so a count of
  // 1 then means that it was the last.
  const int present = Count(money);
  const bool isFewGrey = static_cast<float>(Count(entity)) / static_cast<float>(obstacleList.size()) < ManyGreyShare;

  if (cleared != money && cleared != iceMoney) {
    // Money that the row plans but the field has lost comes before the grey odds, unless the
    // player is at the limit.
    if (planned >= 1 && present == 0 && !IsAtMoneyLimit()) return RefillCase::NoMoneyLeft;
    return isFewGrey ? RefillCase::FewGrey : RefillCase::ManyGrey;
  }
  // The order of the tests decides. With 4 planned, 5 present is a surplus, 1 is the last, 3 is
  // over half, and 2 is up to half because 4 > 4 fails. With none planned, a single block is a
  // surplus, not the last.
  if (present > planned) return isFewGrey ? RefillCase::SurplusFewGrey : RefillCase::SurplusManyGrey;
  if (present == 1) return RefillCase::LastMoney;
  return present * 2 > planned ? RefillCase::OverHalf : RefillCase::UpToHalf;
}

void ObstacleManager::AllEntityToCoin() { SetAll(OfKind(obstacleList, entity), coin); }

void ObstacleManager::AllEmptyToCoin() { SetAll(OfKind(obstacleList, empty), coin); }

void ObstacleManager::AllToMoney() { SetAll(obstacleList, money); }

void ObstacleManager::EmptyToMoneyCount(int number) { ToMoney(number, {empty, entity, coin}); }

void ObstacleManager::EntityToMoney(int number) { ToMoney(number, {entity, empty, coin}); }

void ObstacleManager::ToMoney(int number, std::initializer_list<ObstacleType> order) {
  for (; number > 0; --number) {
    // Searched anew each time, because the block just changed must drop out of the choice. Money
    // is in neither order, so no block is taken twice, and the loop ends early when the listed
    // kinds run out.
    ObstacleController* block = Preferring(obstacleList, order);
    if (!block) return;
    block->SetType(money);
  }
}

void ObstacleManager::AllToLightCoin() {
  for (ObstacleController* block : obstacleList) FlyFromSlotMachine(lightCoin, *block);
}

void ObstacleManager::Row4ToIceMoney() {
  // Children count from 0, so this is the second row of the second area.
  for (ObstacleController* block : BlocksUnder(object.Child(1).Child(1))) FlyFromSlotMachine(iceMoney, *block);
}

void ObstacleManager::slotMachineBoomReward() {
  Rumble();
  for (ObstacleController* block : obstacleList) {
    if (!block->isSlotMachineBoomPos) continue;
    FlyFromSlotMachine(boom, *block, [this, block] {
      Q_AudioManager::ins->PlayAudio(AUDIOTYPE::Boom);
      block->object.Instantiate(e_baozha_xiao, "blast").Destroy(2);
      // The block has just become a bomb, so the kill pays nothing for what stood here before, and
      // the place stays empty with no refill.
      block->Kill(false);
    });
  }
}

void ObstacleManager::Rumble() {
  shakeCamera->SetEnabled(true);
  Q_VibrationManager::Instance().Vibrate(RumbleMilliseconds);
}

void ObstacleManager::AngelRbToTarget(ObstacleType type, Vec2 targetpos, Action action) {
  const AngelMgr& angel = *AngelMgr::ins;
  // Unlike the slot machine's flights, this one changes no block by itself; that is left to the
  // action.
  GenerateEffect(type, *angel.effectHome, angelEffectOriginPos->WorldPosition(), targetpos, angel.effectMoveSpeed,
                 std::move(action));
}

void ObstacleManager::FlyFromSlotMachine(ObstacleType type, ObstacleController& block, Action onArrival) {
  const SlotMachineManager& machine = *SlotMachineManager::ins;
  GenerateEffect(type, *machine.effectHome, machine.effecOrigin, block.object.WorldPosition(), SlotMachineFlightSpeed,
                 [type, &block, onArrival = std::move(onArrival)] {
                   // The kind is set before the callback, which the bomb reward relies on: Kill
                   // does nothing at an empty place.
                   block.SetType(type);
                   if (onArrival) onArrival();
                 });
}

void ObstacleManager::GenerateEffect(ObstacleType type, Object& effectHome, Vec2 origin, Vec2 target, float speed,
                                     Action action) {
  // Each flight is entered here and taken out on arrival, so the two calls must stay paired.
  BottomSlotsManager::ins->tempFlyListAdd(type);
  Object& effect = effectHome.Instantiate(e_baozha_xiao, "flyIn");
  effect.SetWorldPosition(origin);
  Object& cargo = effect.AddChild("cargo", {0, 0}, {0.6f, 0.6f});
  cargo.Add<Image>(GetObstacleConfigByType(type).mesh);
  // The time follows from the distance: 10 units at a speed of 5 take 2 seconds. The target is
  // turned into the space of effectHome, the parent of the effect.
  tween::Move(effect, effectHome.ToLocal(target), glm::distance(origin, target) / speed)
      .SetEase(Ease::Linear)
      .OnComplete([type, &effect, action = std::move(action)] {
        // Taken off the list before the action runs, so the action no longer finds its own flight
        // there. The effect goes last.
        BottomSlotsManager::ins->tempFlyRemove(type);
        if (action) action();
        effect.Destroy();
      });
}

}  // namespace drophop
