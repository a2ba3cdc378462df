#pragma once

#include <string>
#include <string_view>

#include "platform/time/date_time.h"

namespace drophop {

// Stands in for the small services of the phone's own system. Each request becomes a line in the journal.
struct Host {
  // 32 hex digits, drawn once per profile.
  static std::string DeviceId();
  // A store page or another link. Nothing is opened.
  static void OpenUrl(std::string_view url);
  static void SendNotification(std::string_view channel, std::string_view title, std::string_view text,
                               DateTime fireTime);
  static void KeepScreenAwake();
};

}  // namespace drophop
