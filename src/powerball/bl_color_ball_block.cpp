/*
 * Turns a ball's bump against an obstacle into a sound and, above the mask, a payout. The
 * collision handler drops contacts outside a draw, picks money or coins by weight and credits the
 * player through GameManager. Only then does ShowPayout draw the burst and the flight to the
 * counter, so the visuals decide nothing about the amount.
 */
#include "powerball/bl_color_ball_block.h"

#include "board/game_manager.h"
#include "foundation/effects/q_coin_paritcle.h"
#include "foundation/sound/q_audio_manager.h"
#include "platform/core/random.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/render/camera.h"
#include "platform/render/particle_system.h"
#include "powerball/bl_color_ball_game_ui.h"
#include "powerball/bl_color_ball_game_view.h"
#include "reward/reward_gift_sdk.h"
#include "ui/display_currency.h"
#include "ui/ui_manager.h"

namespace drophop {
namespace {

constexpr Color MoneyColor = Color::Rgb(0x00FF00), CoinColor = Color::Rgb(0xFFEB04);
constexpr float EffectSeconds = 1;

}  // namespace

void BlColorBallBlock::OnCollisionEnter(const Contact& contact) {
  if (!BlColorBallGameView::ins->isRun || contact.other.object.tag != BallTag) return;
  const BlColorBallHitProbability weights = blColorBallHitProbability.RowFor(PlayerDataManager::Money.Get());
  const int coins = blColorBallHitCoinConfig.RowFor(PlayerDataManager::Coin.Get());
  if (contact.point.y <= mask->WorldPosition().y) return Q_AudioManager::ins->PlayAudio(AUDIOTYPE::HitGlass2);

  Q_AudioManager::ins->PlayAudio(AUDIOTYPE::HitGlass);
  // With weights 30 and 70 the pick runs from 1 to 100: up to 30 pays money, above that coins.
  // While rewards are closed, a low pick pays coins as well.
  const bool isMoney =
      Random::Float(1, weights.money + weights.coin) <= weights.money && !RewardGiftSDK::IsRewardClosed();
  if (isMoney) {
    GameManager::ins->AddMoney(1, contact.point);
  } else {
    GameManager::ins->AddCoin(coins, contact.point);
  }
  ShowPayout(contact.point, isMoney);
}

void BlColorBallBlock::ShowPayout(Vec2 point, bool isMoney) {
  Object& effect = object.Instantiate(hitFxPref, "hitFx");
  effect.SetWorldPosition(point);
  effect.Destroy(EffectSeconds);
  for (ParticleSystem* system : effect.GetAllInChildren<ParticleSystem>()) {
    system->color = isMoney ? MoneyColor : CoinColor;
  }

  const DisplayCurrency& counters = *UIManager::ins->displayCurrency;
  const Object& counter = (isMoney ? counters.btnMoney : counters.btnCoin)->object;
  // The contact is a world point, so it goes through the camera before the flight starts from it.
  BlColorBallGameUI::ins->coinParitcle->LuanchCoin(1, Camera::main->WorldToScreen(point), counter.WorldPosition(),
                                                   false, isMoney);
}

}  // namespace drophop
