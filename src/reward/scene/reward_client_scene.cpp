/*
 * Adds the reward client to the scene's root and gives it the country from the settings.
 */
#include "reward/scene/reward_client_scene.h"

#include "platform/scene/scene.h"
#include "reward/reward_gift_sdk.h"

namespace drophop {

void BuildRewardClient() {
  auto& client = Scene::Current().Root().AddChild("RewardGiftSDK").Add<RewardGiftSDK>();
  client.country = Settings::Current().rewardServer.country;
}

}  // namespace drophop
