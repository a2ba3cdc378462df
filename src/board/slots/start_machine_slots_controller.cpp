/*
 * Turns a ball that enters the gate's trigger into a request for a spin. Other objects, and balls
 * that arrive outside the main game view or while rewards are closed, are dropped before anything
 * is counted. For the rest, the ball count is logged and reset, then the machine is started, with
 * a buzz, light and sound as feedback.
 */
#include "board/slots/start_machine_slots_controller.h"

#include "board/balls/ball_controller.h"
#include "board/game_manager.h"
#include "board/slots/slot_machine_manager.h"
#include "foundation/sound/q_audio_manager.h"
#include "foundation/sound/q_vibration_manager.h"
#include "platform/core/log.h"
#include "player/player_data_manager.h"
#include "reward/reward_gift_sdk.h"
#include "services/q_sdk.h"

namespace drophop {

void StartMachineSlotsController::OnTriggerEnter(Collider& other) {
  constexpr int BuzzMilliseconds = 50;
  if (other.object.tag != BallController::Tag) return;
  if (GameManager::ins->currentGameViewType != GameViewType::MainGame || RewardGiftSDK::IsRewardClosed()) return;

  SlotMachineManager& machine = *SlotMachineManager::ins;
  // Logged before the reset below, or the event would report 0 balls. The result is true when no
  // spin is running as the ball arrives.
  Q_SDK::TaEventLog("ball_slot_holed", {{"balls_num", PlayerDataManager::SlotMachineCostBallCount.Get()},
                                        {"ball_slot_holed_result", !machine.isRun}});
  PlayerDataManager::SlotMachineCostBallCount.Set(0);
  Q_VibrationManager::Instance().Vibrate(BuzzMilliseconds);
  Log::Error("转动老虎机");
  machine.StartMachine(false, false, SlotTriggerType::slot);
  psLight->Play();
  Q_AudioManager::ins->PlayAudio(AUDIOTYPE::InSlotMachine);
}

}  // namespace drophop
