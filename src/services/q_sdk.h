#pragma once

#include <string>
#include <string_view>

#include "platform/scene/component.h"
#include "platform/standins/properties.h"
#include "services/event_log.h"

namespace drophop {

// Starts the outside services once per launch, and is the one way to analytics and attribution:
//
//   Q_SDK::TaEventLog("getBall", {{"count", 3}, {"from", from}});
//
// Nothing here reports a failure.
class Q_SDK : public Component {
 public:
  static inline Handle<Q_SDK> ins;

  // The application identifier.
  static const std::string& PackageName();

  // Product analytics. Every event also carries the properties of `TaSetting`.
  static void TaEventLog(std::string_view eventName, const Properties& properties = {});
  static void TaSetUserProperties(const Properties& properties);
  static void TaSetUserPropertiesOnce(const Properties& properties);
  static void TaSetUserPropertiesAdd(const Properties& numbers);
  // The next event of this name carries the seconds since this call.
  static void TaTimeEvent(std::string_view eventName);

  // The event of a button tap: `buttonId` + "Click", unless another name is given.
  static void ButtonTap(std::string_view buttonId, std::string_view buttonScene, std::string_view eventName = "");
  // The event of a feature that was entered or refused.
  static void FunctionTrigger(std::string_view from, std::string_view detail, bool result = true);

  // Attribution. Numbers are sent as their decimal text.
  static void EventLog(std::string_view eventName, const Properties& parameters = {});
  static void EventLog(std::string_view eventName, std::string_view key, PropertyValue value);
  static void EventLog(EVENTLOG event, const Properties& parameters = {});
  static void EventLog(EVENTLOG event, std::string_view key, PropertyValue value);

  // Sends the money milestones that have been reached and not yet sent.
  static void AfBurryPoint();

  // Tells the reward server whether the install was organic.
  void PostNatural(bool natural);
  // Asks the social network for a login, and hands the user to the reward service.
  void SocialLogin();

  bool showLog = false;
  // Whether the reward server wants the first start to wait for the organic flag.
  bool NaturalSwitchStatus = true;

 private:
  void Awake() override;
  void Start() override;
  void OnApplicationPause(bool paused) override;

  Routine SyncInitRewardCard();
  Routine StartPostThis();
  Routine SyncGetNaturalSwitchStatus();
  Routine SyncPostNatural(bool natural);
};

}  // namespace drophop
