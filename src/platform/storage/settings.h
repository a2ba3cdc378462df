#pragma once

#include <string>

#include "platform/core/one_at_a_time.h"

namespace drophop {

// The reward service's build variant.
enum class Country { China, Foreign };

// The shipped data/settings.json, with the profile's own settings.json laid over it key by key.
class Settings : public OneAtATime<Settings> {
 public:
  // A malformed file, or a value of the wrong kind, is a `FatalError`. The overriding file need not exist.
  explicit Settings(const std::string& overridePath);

  struct {
    std::string identifier, productName, version;
    // Shown until the reward server names another.
    std::string supportEmail;
    std::string storeUrl;
  } application;

  struct {
    Country country = Country::Foreign;
    std::string foreignUrl, chinaUrl;
    std::string releaseKey;
    std::string iv;  // 16 bytes; the file spells them as 32 hex digits
    // A file of certificates to trust in place of the system's; empty for the system's.
    std::string caFile;
  } rewardServer;

  struct {
    std::string adverts, usageAnalytics, attribution;
    std::string storedKeyPair;  // protects the key pair that `RSA` keeps in the preference store
  } keys;

  struct {
    bool cheatPanel = false, debugOverlay = false, rewardTestPanel = false, shortcuts = false;
    bool showLog = false, isUseLocalTime = false, isTestMin = false;
  } developer;
};

}  // namespace drophop
