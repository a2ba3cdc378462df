#pragma once

#include <string>

#include "platform/standins/journal.h"

namespace drophop {

// Stands in for the second analytics service, which is only ever started.
struct UsageAnalytics {
  std::string apiKey, versionName;
  bool crashReporting = false, logging = false, verboseLog = false, messaging = false;

  void Start() const {
    Journal::Record("usageAnalytics", "start", versionName,
                    {{"crashReporting", crashReporting},
                     {"logging", logging},
                     {"verboseLog", verboseLog},
                     {"messaging", messaging}});
  }
};

}  // namespace drophop
