/*
 * Turns an advert offer into its effect on the board. GrantPowerUp picks the case by the offer's
 * type and works through the manager singletons, so those must exist before the first grant. Some
 * grants act at once or set a flag on the button controller. The bomb runs on the controller's
 * timers, and the extra spin runs as a routine on the game manager.
 */
#include "board/powerups/power_ups.h"

#include "board/balls/ball_manager.h"
#include "board/game_manager.h"
#include "board/obstacles/obstacle_manager.h"
#include "board/powerups/btn_ad_controller.h"
#include "board/slots/slot_machine_manager.h"
#include "foundation/sound/q_audio_manager.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/scene/scene.h"
#include "player/player_data_manager.h"

namespace drophop {
namespace {

bool IsMachineFree() {
  return !SlotMachineManager::ins->isRun && GameManager::ins->currentGameViewType == GameViewType::MainGame;
}

// Each ball aims at its own random point in a disc of radius 2; a count of zero or less drops
// nothing.
void DropPinBalls(int count) {
  constexpr float ScatterRadius = 2;
  for (int i = 0; i < count; ++i) BallManager::ins->DropZerOruz(Random::InUnitCircle() * ScatterRadius);
}

void DropBigBomb() {
  // Seconds after the grant.
  constexpr float BlastAt = 0.7f, RebuildAt = 1.5f, EffectEndsAt = 3;
  BtnAdController& button = *BtnAdController::ins;
  const Template& effect = button.GetAdBtnAttributeByType(BtnAdType::BigBomb).fxPref;
  Scene::Current().Root().Instantiate(effect, "bigBomb").Destroy(EffectEndsAt);
  button.After(BlastAt, [] {
    Q_AudioManager::ins->PlayAudio(AUDIOTYPE::Bomb);
    // The list is read when the blast goes off, not at the grant, so blocks that appear in the 0.7
    // seconds between are hit too.
    for (ObstacleController* block : ObstacleManager::ins->ObstacleList()) block->Kill(false);
  });
  // Only the latest bomb may rebuild the field. With bombs at 0 and 1 s, the first rebuild would
  // come at 1.5 s and be blown up by the second blast at 1.7 s; cancelled, it leaves one rebuild
  // at 2.5 s.
  button.bigBombTimer.Cancel();
  button.bigBombTimer = button.After(RebuildAt, [] { ObstacleManager::ins->CreateSceneObstacleForConfig(); });
}

void FillField() {
  for (ObstacleController* block : ObstacleManager::ins->ObstacleList()) {
    // Only empty places and grey blocks are filled, so coins, money and special blocks keep their
    // type.
    if (block->Type() != ObstacleType::empty && block->Type() != ObstacleType::entity) continue;
    block->SetType(Random::Int(0, 1) == 0 ? ObstacleType::coin : ObstacleType::money);
  }
}

// The granted spin waits for the one that runs, and for the board to be in view: both may already owe a win.
Routine SyncOneMoreSlots() {
  co_await Until(&IsMachineFree);
  Log::Error("开转");
  SlotMachineManager::ins->StartMachine(false, true, SlotTriggerType::slot);
}

}  // namespace

void GrantPowerUp(const AdButton& offer) {
  BtnAdController& button = *BtnAdController::ins;
  ObstacleManager& field = *ObstacleManager::ins;
  // There is no default, so a new member of BtnAdType grants nothing until it gets a case here.
  switch (offer.type) {
    case BtnAdType::ZerOruz: DropPinBalls(offer.addQty); break;
    case BtnAdType::BigBomb: DropBigBomb(); break;
    case BtnAdType::Rewardx2: button.SetRewardx2(true); break;
    case BtnAdType::Unstoppable:
      field.AllEntityToCoin();
      button.SetUnstoppable(true);
      break;
    case BtnAdType::Fullfill: FillField(); break;
    case BtnAdType::SlowDown: button.SetSlowDown(true); break;
    case BtnAdType::SpinNow: SlotMachineManager::ins->StartMachine(true, false, SlotTriggerType::slot); break;
    case BtnAdType::AddBall:
      PlayerDataManager::AddFreeBallsTimes.Add(1);
      GameManager::ins->AddBall(offer.addQty, true, "prop", GameManager::FromBallShop);
      break;
    case BtnAdType::OneMoreSlots: GameManager::ins->StartRoutine(SyncOneMoreSlots()); break;
    // The counts of these two offers are fixed here; addQty is not read for them.
    case BtnAdType::Add5MoneyObs: field.EmptyToMoneyCount(5); break;
    case BtnAdType::Add10MoneyObs: field.EmptyToMoneyCount(10); break;
  }
}

}  // namespace drophop
