/*
 * Asks the reward server for its time and turns the reply into a DateTime. The constructors fix
 * the address; Time() then checks, parses and converts the reply, and should be read after the
 * request is done.
 */
#include "reward/server_clock.h"

#include <nlohmann/json.hpp>

#include "platform/text/json_text.h"
#include "reward/reward_gift_sdk.h"

namespace drophop {
namespace {

// Some 7,900 years: a date further from 1970 has no four-digit year.
constexpr int64_t LatestTime = 250'000'000'000;
// In seconds, this reaches back to December 1901.
constexpr int64_t EarliestTime = std::numeric_limits<int32_t>::min();

}  // namespace

ServerClockRequest::ServerClockRequest() : ServerClockRequest(RewardGiftSDK::GetServerDateTimeUrl()) {}

ServerClockRequest::ServerClockRequest(std::string url) : HttpCall({.url = std::move(url)}) {}

std::optional<DateTime> ServerClockRequest::Time() const {
  if (Reply().IsError()) return std::nullopt;
  try {
    const int64_t time = JsonInt64(ParseJson(Reply().body).at("time"));
    // Throwing sends a bad number down the same path as bad JSON. A time in milliseconds, such as
    // 1,700,000,000,000, is refused here.
    if (time < EarliestTime || time > LatestTime) throw std::runtime_error("the time is out of range");
    return RewardGiftSDK::ConvertStringToDateTime(time);
  } catch (const std::exception& error) {
    Log::Error("the server's clock is unreadable: {}", error.what());
    return std::nullopt;
  }
}

}  // namespace drophop
