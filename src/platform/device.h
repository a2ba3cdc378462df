#pragma once

#include <optional>
#include <string>

#include "platform/net/network.h"
#include "platform/standins/journal.h"
#include "platform/standins/local_reward_server.h"
#include "platform/storage/pref_store.h"
#include "platform/storage/profile.h"
#include "platform/storage/settings.h"
#include "platform/time/clock.h"

namespace drophop {

// How the advert stand-in behaves.
enum class AdvertMode {
  Fill,   // adverts load and play
  Empty,  // none is ever available
  Fail,   // they load, and then fail to show
  Skip,   // the viewer closes each one early
};

// All that outlives a launch of the game. While it lives, it and each of its parts are reached by `Current()`:
// `Settings::Current()`, `Clock::Current()`.
class Device : public OneAtATime<Device> {
 public:
  struct Options {
    std::string profileFolder;
    std::optional<int64_t> simulatedStart;  // seconds since 1970-01-01 00:00 UTC; the real clock without it
    // The ids that the device makes for itself come from the game's seeded random numbers, so that a driven run
    // repeats itself; otherwise from the system's entropy, so that no two installs share one.
    bool isIdSeeded = false;
  };

  // Whatever keeps the game from running on this profile is a `FatalError`.
  explicit Device(const Options& options);

  // Advances the clock, lets the network answer for the next tick, and saves.
  void EndTick();
  // Commits the preference store and writes out the journal, if either changed.
  void Save();

  Profile profile;
  Settings settings;
  Clock clock;
  PrefStore prefs;
  Journal journal;
  LocalRewardServer rewardServer;
  Network network;
  AdvertMode advertMode = AdvertMode::Fill;
  const bool isIdSeeded;

 private:
  HttpReply AnswerLocally(const HttpRequest& request) const;
};

}  // namespace drophop
