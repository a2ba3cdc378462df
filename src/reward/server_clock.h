#pragma once

#include <optional>
#include <string>

#include "platform/net/http.h"
#include "platform/time/date_time.h"

namespace drophop {

// One request for the reward server's clock. Each reader keeps it in a routine, and has its own rule for retrying:
//
//   const ServerClockRequest request;
//   co_await request.Done();
//   if (const auto time = request.Time()) ...
class ServerClockRequest : public HttpCall {
 public:
  // Asks the server of the build's variant.
  ServerClockRequest();
  explicit ServerClockRequest(std::string url);

  // The server's time, as `RewardGiftSDK::ConvertStringToDateTime` gives it. Empty when `Reply().IsError()` and, with
  // a log line, when the reply is not the clock's record.
  std::optional<DateTime> Time() const;
};

}  // namespace drophop
