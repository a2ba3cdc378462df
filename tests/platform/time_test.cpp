/*
 * Checks the date formats that DateTime reads, and that a simulated Clock drives DateTime::Now in
 * local time.
 */
#include <gtest/gtest.h>

#include "platform/time/clock.h"
#include "support/time_zone.h"

namespace drophop {
namespace {

TEST(DateTime, ReadsItsOwnFormsAndNothingElse) {
  for (const auto& [text, expected] : {std::pair{"02/29/2028 23:59:58", "02/29/2028 23:59:58"},
                                       {"2027-01-05", "01/05/2027 00:00:00"},
                                       {"2027-01-05 10:20", "01/05/2027 10:20:00"},
                                       {"1/5/1969 7:08:09", "01/05/1969 07:08:09"}}) {
    EXPECT_EQ(DateTime::Parse(text).value().Text(), expected);
  }
  // 2027 is no leap year, so it has no 29 February.
  for (const char* text : {"", "soon", "2027-02-29", "13/01/2027", "2027-01-05 24:00", "2027-01-05 10", "2027-01-05x",
                           "99999999999-01-01"}) {
    EXPECT_FALSE(DateTime::Parse(text)) << text;
  }
}

TEST(Clock, ASimulatedOneKeepsExactTimeAndFollowsTheZone) {
  const TimeZone zone("CET-1CEST,M3.5.0,M10.5.0/3");
  Clock clock(1'799'143'200);  // 2027-01-05 10:00 UTC
  // At 60 ticks a second this is exactly one hour: 11:00 UTC, or 12:00 in winter time.
  for (int tick = 0; tick < 60 * 3600; ++tick) clock.Tick();
  EXPECT_EQ(DateTime::Now(), DateTime(2027, 1, 5, 12));
  // 181 days lead to 5 July, when summer time adds another hour.
  clock.Move(181 * 86'400);
  EXPECT_EQ(DateTime::Now(), DateTime(2027, 7, 5, 13));
}

}  // namespace
}  // namespace drophop
