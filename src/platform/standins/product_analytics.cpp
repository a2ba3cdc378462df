/*
 * Journals analytics calls and keeps what later events need: the fixed properties, the provider
 * and the start times of timed events. Track combines all three with the event's own properties,
 * so TimeEvent has to come before the Track it is to time.
 */
#include "platform/standins/product_analytics.h"

#include <map>

#include "platform/scene/scene_local.h"
#include "platform/standins/host.h"
#include "platform/standins/journal.h"
#include "platform/time/clock.h"

namespace drophop {
namespace {

constexpr std::string_view Service = "analytics";

struct State {
  Properties fixed;
  std::function<Properties()> dynamic;
  // The transparent comparison lets Track look up a string_view without building a string.
  std::map<std::string, int64_t, std::less<>> timedSince;  // UTC milliseconds
};
SceneLocal<State> state;

void Append(Properties& all, const Properties& more) { all.insert(all.end(), more.begin(), more.end()); }

}  // namespace

std::string ProductAnalytics::DeviceId() { return Host::DeviceId(); }

void ProductAnalytics::Identify(std::string_view distinctId) { Journal::Record(Service, "identify", distinctId); }

void ProductAnalytics::EnableAutoTrack() { Journal::Record(Service, "enableAutoTrack"); }

// Replaces the whole earlier set; nothing is merged.
void ProductAnalytics::SetSuperProperties(Properties properties) { state->fixed = std::move(properties); }

void ProductAnalytics::SetDynamicSuperProperties(std::function<Properties()> provider) {
  state->dynamic = std::move(provider);
}

void ProductAnalytics::Track(std::string_view event, const Properties& properties) {
  // Goes from weakest to strongest, as the journal keeps the last value of a repeated key: a fixed
  // level of 1 and an event's own level of 2 are recorded as 2.
  Properties all = state->fixed;
  if (state->dynamic) Append(all, state->dynamic());
  Append(all, properties);
  if (const auto timed = state->timedSince.find(event); timed != state->timedSince.end()) {
    all.emplace_back("#duration", TimeSpan{Clock::Current().UtcMillis() - timed->second}.TotalSeconds());
    // A start time serves one event; the next of that name has no duration unless TimeEvent is
    // called again.
    state->timedSince.erase(timed);
  }
  Journal::Record(Service, "track", event, all);
}

void ProductAnalytics::TimeEvent(std::string_view event) {
  // Timing an event that is already being timed starts it afresh.
  state->timedSince[std::string(event)] = Clock::Current().UtcMillis();
  Journal::Record(Service, "timeEvent", event);
}

void ProductAnalytics::UserSet(const Properties& properties) { Journal::Record(Service, "userSet", "", properties); }

void ProductAnalytics::UserSetOnce(const Properties& properties) {
  Journal::Record(Service, "userSetOnce", "", properties);
}

void ProductAnalytics::UserAdd(const Properties& numbers) { Journal::Record(Service, "userAdd", "", numbers); }

}  // namespace drophop
