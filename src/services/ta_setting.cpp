/*
 * Registers the properties that accompany analytics events, then sends the user's balances,
 * versions and ball count once per start.
 */
#include "services/ta_setting.h"

#include "platform/standins/product_analytics.h"
#include "platform/storage/settings.h"
#include "player/player_data_manager.h"
#include "services/q_sdk.h"

namespace drophop {
namespace {

// Handed over as a function, so the balances are read when it is called and not frozen at the
// start.
Properties DynamicProp() {
  return {{"coins_amount", PlayerDataManager::Coin.Get()},
          {"dollar_amount", PlayerDataManager::Money.Get()},
          {"continuous_login_days", PlayerDataManager::ConsecutiveLoginDay.Get()}};
}

}  // namespace

void TaSetting::Start() {
  ProductAnalytics::SetSuperProperties({{"#device_id", ProductAnalytics::DeviceId()}, {"bundle_id", "drophop2d"}});
  ProductAnalytics::SetDynamicSuperProperties(DynamicProp);

  const std::string& version = Settings::Current().application.version;
  Q_SDK::TaSetUserProperties(
      {{"coins_amount", PlayerDataManager::Coin.Get()}, {"dollar_amount", PlayerDataManager::Money.Get()}});
  Q_SDK::TaSetUserPropertiesOnce({{"registeredVersion", version}});
  Q_SDK::TaSetUserProperties({{"curVersion", version}});
  // The stored count holds the balls not yet reported. With 40 stored, 40 is added and the count
  // returns to 0, so the next start doesn't add them again.
  if (const int dropped = PlayerDataManager::DropBallCount.Get(); dropped > 0) {
    Q_SDK::TaSetUserPropertiesAdd({{"dropBall", dropped}});
    PlayerDataManager::DropBallCount.Set(0);
  }
}

}  // namespace drophop
