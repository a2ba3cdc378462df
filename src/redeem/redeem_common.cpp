/*
 * Holds the tip animation and the analytics report that the redeem pages share.
 */
#include "redeem/redeem_common.h"

#include "platform/core/log.h"
#include "platform/time/date_time.h"
#include "services/q_sdk.h"

namespace drophop::redeem {

void PopTip(Vrex::Node& bubble, Ease in, Ease out) {
  // Clears whatever is still queued, so that an older run cannot shrink the new bubble early.
  bubble.Destroy();
  bubble.Create();
  bubble.SetScale(0);
  bubble.Scale(0.3f, 1).SetEase(in);
  bubble.Delay(3);
  bubble.Scale(0.3f, 0).SetEase(out);
  // The callback keeps a reference, so the bubble must outlive the run of about 3.6 seconds.
  bubble.Finish([&bubble] { bubble.Destroy(); });
  bubble.Sequence();
}

void PopTip(Vrex::Node& bubble, std::string message) {
  bubble.object.GetInChildren<Text>()->text = std::move(message);
  PopTip(bubble, Ease::OutBack, Ease::InBack);
}

void ReportRedemption(int amount, std::string_view kind, float secondsOnline) {
  Q_SDK::TaEventLog("redeem", {{"redeem", amount}, {"redeem_type", kind}, {"total_time_num", secondsOnline}});
  Log::Info("redeemed: {} {}", kind, amount);
  // Being set once, these keep the values of the first report.
  Q_SDK::TaSetUserPropertiesOnce({{"first_redeem_time", DateTime::Now().Text()}, {"redeem_type", kind}});
}

}  // namespace drophop::redeem
