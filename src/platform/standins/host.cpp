/*
 * Meets requests to the phone's system with journal lines; only the device id gives a result,
 * drawn on first use and read back from a stored preference afterwards.
 */
#include "platform/standins/host.h"

#include <sys/random.h>

#include <array>
#include <random>

#include "platform/core/random.h"
#include "platform/device.h"
#include "platform/standins/journal.h"
#include "platform/storage/prefs.h"

namespace drophop {
namespace {

// 128 bits, so that no two installs meet.
std::string NewDeviceId() {
  std::array<uint64_t, 2> bits{};
  if (Device::Current().isIdSeeded) {
    for (uint64_t& part : bits) part = Random::Bits();
  } else if (getrandom(bits.data(), sizeof bits, 0) != sizeof bits) {
    // Reached on an error or on fewer than all 16 bytes; both words are then drawn afresh, each
    // from two 32-bit halves.
    std::random_device entropy;
    for (uint64_t& part : bits) part = uint64_t{entropy()} << 32 | entropy();
  }
  // The padding keeps the id at 32 digits: a word of 0x2a becomes fourteen zeros and "2a".
  return fmt::format("{:016x}{:016x}", bits[0], bits[1]);
}

}  // namespace

std::string Host::DeviceId() {
  const TextPref id{"Host_DeviceId"};
  if (id.Get().empty()) id.Set(NewDeviceId());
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
