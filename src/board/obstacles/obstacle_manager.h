#pragma once

#include <initializer_list>
#include <vector>

#include "board/obstacles/obstacle_controller.h"
#include "board/obstacles/obstacle_tables.h"
#include "board/obstacles/shake_camera.h"

namespace drophop {

// What a fresh block of one kind is like.
struct ObstacleConfig {
  ObstacleType type = ObstacleType::empty;
  int hp = 0;
  Sprite mesh;
};

// The obstacle field: it builds the blocks from its tables, refills cleared places, and makes every change to many
// blocks at once. Its children are the areas, theirs the rows, and theirs the blocks.
class ObstacleManager : public Component {
 public:
  // Blocks are children of the field for the whole run.
  using Blocks = std::vector<ObstacleController*>;

  ObstacleManager();

  static inline Handle<ObstacleManager> ins;

  std::vector<ObstacleConfig> obstacleConfig;
  ThresholdTable<std::vector<ObstacleCreateConfig>> obstacleCreateConfig;
  ThresholdTable<HitCreateObstacleConfig> hitCreateObstacleConfig;
  ThresholdTable<int> hitCoinConfig;
  // The large and the small blast, in world units; each plays by itself. The small one also carries a kind to a block.
  Template e_baozha_da, e_baozha_xiao;
  Handle<Object> angelEffectOriginPos;
  Handle<ShakeCamera> shakeCamera;

  // Every block, area after area and row after row.
  const Blocks& ObstacleList() const { return obstacleList; }
  // A blank record for a kind that has none.
  ObstacleConfig GetObstacleConfigByType(ObstacleType type) const;
  // What a hit on a coin block pays at present.
  int CurrentHitCoins() const;
  bool JundgeIsCotainElement(ObstacleType type) const { return Count(type) > 0; }
  // The blocks that a bomb's blast reaches, itself included.
  Blocks GetNearObstacleList(const ObstacleController& bomb) const;
  // The block that the idle angel should turn into that kind; null when none will do.
  ObstacleController* GetObstacle(ObstacleType type, int areaIndex) const;

  // Empties the field and builds it anew.
  void CreateSceneObstacleForConfig();
  // May fill one empty place, after a block of that kind was cleared.
  void CheckCreateObstacles(ObstacleType type);

  void AllEntityToCoin();
  void AllEmptyToCoin();
  void AllToMoney();
  // Each makes up to `number` money blocks: of the kind in its name first, then of the other, then of coin blocks.
  void EmptyToMoneyCount(int number);
  void EntityToMoney(int number);

  // These fly from the slot machine, and change each block on arrival.
  void AllToLightCoin();
  void Row4ToIceMoney();
  void slotMachineBoomReward();
  // `action` runs when the effect has reached the world point.
  void AngelRbToTarget(ObstacleType type, Vec2 targetpos, Action action);

  // Shakes the camera and buzzes.
  void Rumble();

 private:
  void Awake() override;
  void Start() override;

  void UpdateRows();
  Routine RefreshRows();
  void PlaceBlocks();
  void MoveGreysOffForbiddenPlaces();
  RefillCase JudgeRefill(ObstacleType cleared) const;
  int Count(ObstacleType type) const;
  void ToMoney(int number, std::initializer_list<ObstacleType> order);
  void FlyFromSlotMachine(ObstacleType type, ObstacleController& block, Action onArrival = {});
  void GenerateEffect(ObstacleType type, Object& effectHome, Vec2 origin, Vec2 target, float speed, Action action);

  Blocks obstacleList;
};

}  // namespace drophop
