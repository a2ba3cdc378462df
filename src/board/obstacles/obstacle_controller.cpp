/*
 * Runs one place of the obstacle field, from the block put into it to the payout and the refill.
 * SetType is the one way to change the kind, and resets hit points, look, collider and glow
 * together. A ball's contact leads to Hit, which pays and wears the block down; Kill pays out and
 * clears it in one go. Both ask ObstacleManager for a refill, and a bomb's blast comes back
 * through Kill on its neighbours and on itself, so the kind can change in the middle of Hit.
 */
#include "board/obstacles/obstacle_controller.h"

#include "board/balls/ball_controller.h"
#include "board/game_manager.h"
#include "board/obstacles/obstacle_manager.h"
#include "board/powerups/btn_ad_controller.h"
#include "foundation/sound/q_audio_manager.h"
#include "platform/core/log.h"
#include "ui/effects/eff_node.h"
#include "ui/effects/elements.h"

namespace drophop {
namespace {

using enum ObstacleType;

// A flash coin against a coin block: for a hit, and for each hit point left when it is blown up.
constexpr int LightCoinHitFactor = 5, LightCoinKillFactor = 10;
constexpr float LightCoinFade = 0.7f;
constexpr float LightCoinSolidAfter = 1;
constexpr int IceMoneyCents = 5;
constexpr float RefillAfterKill = 0.5f;
constexpr float BlastSeconds = 1;

// The member pointer names which pool of the shared Elements to draw from.
EffNode& TakeEffect(Handle<Vrex::Pool> Elements::*pool) {
  return (*GameManager::ins->elements.*pool)->Create().object.Require<EffNode>();
}

int WithBuff(int amount) { return BtnAdController::ins->rewardx2 ? amount * 2 : amount; }

}  // namespace

void ObstacleController::SetType(ObstacleType type) {
  // While the buff runs, a grey block asked for by any caller becomes a coin block, so callers
  // cannot count on getting the kind they passed.
  if (type == entity && BtnAdController::ins->unstoppable) {
    Log::Error("当前在ad buff中，不能生成灰色方块，默认生成金币");
    type = coin;
  }
  obstacleType = type;
  // A timer left from an earlier flash coin would switch on the collider of whatever the place
  // holds by then, even of an empty one.
  lightCoinTimer.Cancel();
  // Forgotten at once: the pool may hand the same glow to another block.
  if (const Handle<EffNode> glow = std::exchange(obslight, nullptr)) glow->Destroy(true);
  if (type != empty && type != entity) PlayOnce(&Elements::psObstacleShow, appearRing);

  const ObstacleConfig config = ObstacleManager::ins->GetObstacleConfigByType(type);
  // A kind without a record gets 0 hit points. Hit then counts below zero and never clears such a
  // block.
  hp = fullHp = config.hp;
  look->Show(config.mesh);
  // A flash coin starts without a collider, and the timer below makes it solid after a second.
  collider->SetEnabled(type != empty && type != lightCoin);

  if (type == lightCoin || type == iceMoney) {
    obslight = TakeEffect(type == lightCoin ? &Elements::psCoin : &Elements::psMoney);
    obslight->object.SetParent(object);
    obslight->object.position = {0, 0};
    obslight->Play();
  }
  if (type == lightCoin) lightCoinTimer = After(LightCoinSolidAfter, [this] { LightCoinEnable(); });
}

void ObstacleController::LightCoinEnable() {
  Log::Info("延迟打开闪光金币的碰撞");
  collider->SetEnabled(true);
}

void ObstacleController::PlayOnce(Handle<Vrex::Pool> Elements::*pool, Handle<EffNode>& playing) {
  // A copy that went back to its pool may be out again at another block.
  if (!playing || !playing->states.create || playing->object.Parent() != &object) playing = TakeEffect(pool);
  playing->PlayOnceDestory(object);
}

void ObstacleController::OnCollisionEnter(const Contact& contact) {
  Object& other = contact.other.object;
  if (other.tag != BallController::Tag) return;
  // Must come before Hit, which may already have changed the kind by the time it returns.
  if (obstacleType == boom) other.Require<BallController>().Kill();
  Hit();
}

void ObstacleController::Hit() {
  if (obstacleType == entity || obstacleType == empty) return;
  PlayOnce(&Elements::psObstacleHit, hitSparks);
  const int coins = ObstacleManager::ins->CurrentHitCoins();
  // Paid before the hit point is taken, so AddValue sees the old count: a coin block of 4 shows
  // shares of 1, 0.75, 0.5 and 0.25 over its four hits. The 1 is a cent for a money block; other
  // kinds ignore it.
  AddValue(obstacleType == coin ? coins : obstacleType == lightCoin ? coins * LightCoinHitFactor : 1);
  if (--hp != 0) return look->ShowHit(fullHp > 0 ? 1 - static_cast<float>(hp) / static_cast<float>(fullHp) : 0);

  if (obstacleType == iceMoney) PayMoney(IceMoneyCents);
  if (obstacleType == boom) BoomEvent();
  // Read after the blast, which kills this block too, and before the refill, which may put a new
  // block here. Clearing the place without this test would wipe that new block.
  const bool isBlownAway = obstacleType == empty;
  // The refill still counts this block, so it lands elsewhere. A bomb has emptied its own place, and may be refilled.
  ObstacleManager::ins->CheckCreateObstacles(obstacleType);
  if (!isBlownAway) SetType(empty);
}

void ObstacleController::Kill(bool isReCreate) {
  if (obstacleType == empty) return;
  // With 3 hit points left and 10 coins a hit, a coin block pays 30 and a flash coin 300, before
  // any buff.
  const int coins = hp * ObstacleManager::ins->CurrentHitCoins();
  AddValue(obstacleType == coin ? coins : obstacleType == lightCoin ? coins * LightCoinKillFactor : 1);
  // Kept before SetType overwrites it, since the odds of the refill depend on the kind that was
  // cleared.
  temp = obstacleType;
  SetType(empty);
  if (isReCreate) After(RefillAfterKill, [this] { ObstacleManager::ins->CheckCreateObstacles(temp); });
}

void ObstacleController::AddValue(int addValue) {
  if (obstacleType == money) return PayMoney(addValue);
  if (obstacleType != coin && obstacleType != lightCoin) return;
  const float hpShare = fullHp > 0 ? static_cast<float>(hp) / static_cast<float>(fullHp) : 1;
  // A coin block pales in proportion to its hit points. A flash coin pales by a factor on each
  // payment: 0.7, then 0.49.
  look->SetAlpha(obstacleType == coin ? hpShare : look->Alpha() * LightCoinFade);
  GameManager::ins->AddCoin(WithBuff(addValue), object.WorldPosition());
  Q_AudioManager::ins->PlayAudio(AUDIOTYPE::HitCoin);
}

void ObstacleController::PayMoney(int cents) {
  GameManager::ins->AddMoney(WithBuff(cents), object.WorldPosition());
  Q_AudioManager::ins->PlayAudio(AUDIOTYPE::HitMoney);
}

void ObstacleController::BoomEvent() {
  ObstacleManager& field = *ObstacleManager::ins;
  Q_AudioManager::ins->PlayAudio(AUDIOTYPE::Boom);
  object.Instantiate(field.e_baozha_da, "blast").Destroy(BlastSeconds);
  field.Rumble();
  // The list is complete before the first kill, so the changes of kind made here do not disturb
  // the loop. The bomb is in it at distance 0.
  for (ObstacleController* block : field.GetNearObstacleList(*this)) block->Kill(true);
}

}  // namespace drophop
