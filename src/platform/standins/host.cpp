#include "platform/standins/host.h"

#include "platform/core/random.h"
#include "platform/standins/journal.h"
#include "platform/storage/prefs.h"

namespace drophop {

std::string Host::DeviceId() {
  const TextPref id{"Host_DeviceId"};
  if (id.Get().empty()) {
    const uint64_t high = Random::Bits();
    id.Set(fmt::format("{:016x}{:016x}", high, Random::Bits()));
  }
  return id.Get();
}

void Host::OpenUrl(std::string_view url) { Journal::Record("links", "open", url); }

void Host::SendNotification(std::string_view channel, std::string_view title, std::string_view text,
                            DateTime fireTime) {
  Journal::Record("notifications", "send", channel,
                  {{"title", title}, {"text", text}, {"fireTime", fireTime.Format("yyyy-MM-dd HH:mm:ss")}});
}

void Host::KeepScreenAwake() { Journal::Record("screen", "keepAwake"); }

}  // namespace drophop
