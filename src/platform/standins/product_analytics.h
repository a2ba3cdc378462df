#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/standins/properties.h"

namespace drophop {

// Stands in for the product-analytics service: each call is a line in the journal, under "analytics".
struct ProductAnalytics {
  static std::string DeviceId();
  // Until a player signs in to something, the device is the user.
  static std::string DistinctId() { return DeviceId(); }
  static void Identify(std::string_view distinctId);
  static void EnableAutoTrack();

  // Both go with every event from now on; the provider is asked each time. An event's own properties win.
  static void SetSuperProperties(Properties properties);
  static void SetDynamicSuperProperties(std::function<Properties()> provider);

  static void Track(std::string_view event, const Properties& properties);
  // The next event of this name carries the seconds since now as "#duration".
  static void TimeEvent(std::string_view event);

  static void UserSet(const Properties& properties);
  static void UserSetOnce(const Properties& properties);
  static void UserAdd(const Properties& numbers);
};

}  // namespace drophop
