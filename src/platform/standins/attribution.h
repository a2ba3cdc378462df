#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/core/handle.h"
#include "platform/standins/properties.h"

namespace drophop {

// Stands in for the install-attribution service: each call is a line in the journal, under "attribution".
struct Attribution {
  struct Options {
    std::string devKey;
    bool isDebug = false;
    std::string customerUserId;
    // Given the conversion data as JSON text shortly after the start; it always tells of an organic install.
    std::function<void(const std::string&)> onConversionData;
  };

  static void Start(const Tracked& listener, Options options);
  // Every value is sent as text.
  static void SendEvent(std::string_view name, Properties values);
};

}  // namespace drophop
