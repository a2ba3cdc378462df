/*
 * Plans reminders for the coming days, keeps the screen awake and reports taps on notifications.
 * Each start of `PushDataSetting` hands the host a round of texts, two a day from today on, and
 * notes when it did so. That note decides at the next start whether another round follows.
 */
#include "services/notifications.h"

#include "platform/standins/host.h"
#include "platform/storage/settings.h"
#include "player/player_data_manager.h"
#include "services/q_sdk.h"

namespace drophop {
namespace {

constexpr std::string_view Channel = "ZeroruzPush";
constexpr int NoonHour = 12, EveningHour = 18;
constexpr float ReportTapSeconds = 15;

struct DayOfReminders {
  const char* noon;
  const char* evening;
};

// One entry per day. The length also sets how long a player may stay away, so adding an entry
// extends both the round and that limit.
constexpr DayOfReminders PushTexts[] = {
    {"Easy Game Easy Money.", "Spin the slots and see how lucky you are."},
    {"I see dollars in the Game. Come back and win the MONEY.",
     "Tough day?You may find some surprises in Vimbo Zeroruz!"},
    {"We've got a gift for you!", "Don't forget today's bonus.Play now to get it!"},
    {"Come and claim your cash reward!!", "A huge daily bonus awaits.Play now to get it!"},
    {"Lucky 777 is ready for you. Come to try.", "Come to have a look. He got $10,000 from Powerball!"},
    {"Best Redivi game ever. Come to join us.", "One more player got Super Big Prize."},
    {"Lucky 777 is ready for you. Come to try.", "Come to have a look. He got $10,000 from Powerball!"},
    {"Best Redivi game ever. Comte to join us.", "One more player got Super Big Prize."},
};

}  // namespace

void PushDataSetting::Start() {
  // With eight entries, a last round 7 days ago is renewed and one 8 days ago is not. Returning
  // early leaves the old time in place, so later starts stop here as well.
  const DateTime now = DateTime::Now();
  // Whoever ignored a whole round of reminders gets no more.
  if ((now - PlayerDataManager::LastRegisterPushTime.Get()).Days() >= std::ssize(PushTexts)) return;
  const std::string& title = Settings::Current().application.productName;
  // Midnight of today, so that adding 12 or 18 hours gives the time on the clock.
  DateTime day = now.Date();
  for (const auto& [noon, evening] : PushTexts) {
    Host::SendNotification(Channel, title, noon, day.AddHours(NoonHour));
    Host::SendNotification(Channel, title, evening, day.AddHours(EveningHour));
    day = day.AddDays(1);
  }
  PlayerDataManager::LastRegisterPushTime.Set(now);
}

void IOSPushData::Awake() { Host::KeepScreenAwake(); }

void IOSPushData::SetIOSData(std::string data) {
  tapped = std::move(data);
  // The event waits 15 seconds, and the callback reads `tapped` when it runs, not when it is set
  // up. An empty text sends nothing.
  After(ReportTapSeconds, [this] {
    if (!tapped.empty()) Q_SDK::TaEventLog("ClickPush", {{"triggerType", tapped}});
  });
}

}  // namespace drophop
