// The way to analytics and attribution.
#include "services/q_sdk.h"

#include "foundation/helpers/enum_names.h"
#include "platform/standins/attribution.h"
#include "platform/standins/product_analytics.h"
#include "platform/storage/settings.h"
#include "player/player_data_manager.h"

namespace drophop {
namespace {

// One amount of money that is reported once. `isSent` refers to the saved preference itself, so
// setting it through the table lasts beyond this launch.
struct Milestone {
  int cents;
  const char* event;
  const PlayerPref<bool>& isSent;
};

// The amounts are cents, compared directly with `Money`: 3800 is 38 dollars.
const Milestone Milestones[] = {
    {3800, "Af38Money", PlayerDataManager::IsUpload38MoneyAfPoint},
    {6500, "Af65Money", PlayerDataManager::IsUpload65MoneyAfPoint},
    {8500, "Af85Money", PlayerDataManager::IsUpload85MoneyAfPoint},
};

}  // namespace

const std::string& Q_SDK::PackageName() { return Settings::Current().application.identifier; }

void Q_SDK::TaEventLog(std::string_view eventName, const Properties& properties) {
  ProductAnalytics::Track(eventName, properties);
}

void Q_SDK::TaSetUserProperties(const Properties& properties) { ProductAnalytics::UserSet(properties); }

void Q_SDK::TaSetUserPropertiesOnce(const Properties& properties) { ProductAnalytics::UserSetOnce(properties); }

void Q_SDK::TaSetUserPropertiesAdd(const Properties& numbers) { ProductAnalytics::UserAdd(numbers); }

void Q_SDK::TaTimeEvent(std::string_view eventName) { ProductAnalytics::TimeEvent(eventName); }

void Q_SDK::ButtonTap(std::string_view buttonId, std::string_view buttonScene, std::string_view eventName) {
  // The formatted name is a temporary that lives until this call returns, which keeps the view of
  // it valid throughout. A `buttonId` of "shop" becomes "shopClick".
  TaEventLog(eventName.empty() ? fmt::format("{}Click", buttonId) : eventName,
             {{"button_id", buttonId}, {"button_scene", buttonScene}});
}

void Q_SDK::FunctionTrigger(std::string_view from, std::string_view detail, bool result) {
  TaEventLog("function_trigger", {{"trigger_from", from}, {"trigger_detall", detail}, {"function_result", result}});
}

void Q_SDK::EventLog(std::string_view eventName, const Properties& parameters) {
  Attribution::SendEvent(eventName, parameters);
}

void Q_SDK::EventLog(std::string_view eventName, std::string_view key, PropertyValue value) {
  Attribution::SendEvent(eventName, {{key, std::move(value)}});
}

// The enumerator's name is the event name, so renaming one changes what attribution receives.
void Q_SDK::EventLog(EVENTLOG event, const Properties& parameters) { EventLog(NameOf(event), parameters); }

void Q_SDK::EventLog(EVENTLOG event, std::string_view key, PropertyValue value) {
  EventLog(NameOf(event), key, std::move(value));
}

void Q_SDK::AfBurryPoint() {
  const int money = PlayerDataManager::Money.Get();
  for (const Milestone& milestone : Milestones) {
    // Checks each milestone separately, so one call can send several. With 7000 cents and nothing
    // sent yet, the first two go out and the third waits. A flag stays set when money falls, so
    // climbing back sends nothing again.
    if (money < milestone.cents || milestone.isSent.Get()) continue;
    EventLog(milestone.event, "curMoney", money);
    milestone.isSent.Set(true);
  }
}

}  // namespace drophop
