#pragma once

#include <string>

#include "platform/scene/component.h"

namespace drophop {

// Gives analytics and attribution the player's identity, reports a return on day 1 or 3, and learns whether the
// install was organic.
class AppsFlyerObjectScript : public Component {
 public:
  std::string devKey;
  bool isDebug = false;
  bool getConversionData = true;

  void onConversionDataSuccess(const std::string& conversionData);
  void onConversionDataFail(const std::string& error);
  void onAppOpenAttribution(const std::string& attributionData);
  void onAppOpenAttributionFailure(const std::string& error);
  void FbDeepLinkCallback(const std::string& link);

 private:
  void Start() override;
};

// Takes the same answers from a service that calls back under these names. Here a failure counts as not organic.
class AppsFlyerTrackerCallbacks : public Component {
 public:
  void didReceiveConversionData(const std::string& conversionData);
  void didReceiveConversionDataWithError(const std::string& error);
  void FbDeepLinkCallback(const std::string& link);
};

}  // namespace drophop
