/*
 * Turns attribution calls into journal lines. A start that comes with a conversion callback also
 * registers a half-second timer on the listener, which journals the fixed answer and then hands it
 * over.
 */
#include "platform/standins/attribution.h"

#include "platform/scene/timer.h"
#include "platform/standins/journal.h"

namespace drophop {
namespace {

constexpr std::string_view Service = "attribution";
constexpr float AnswerSeconds = 0.5f;

}  // namespace

void Attribution::Start(const Tracked& listener, Options options) {
  Journal::Record(Service, "start", "", {{"customerUserId", options.customerUserId}, {"debug", options.isDebug}});
  if (!options.onConversionData) return;
  Timer::Register(listener, AnswerSeconds, [answer = std::move(options.onConversionData)] {
    Journal::Record(Service, "conversionData", "", {{"af_status", "Organic"}});
    answer(R"({"af_status":"Organic"})");
  });
}

void Attribution::SendEvent(std::string_view name, Properties values) {
  // The list came by value, so turning 5 into "5" here leaves the caller's own copy alone.
  for (Property& property : values) property.value = property.value.Text();
  Journal::Record(Service, "event", name, values);
}

}  // namespace drophop
