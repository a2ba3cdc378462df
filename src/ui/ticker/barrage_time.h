#pragma once

#include "platform/time/date_time.h"

namespace drophop {

// The date arithmetic that the tickers share.
struct BarrageTime {
  // The Unix time of a local date-time, in whole seconds.
  static int64_t DateTimeConvertTimeStamp(DateTime local);
  // How far two times lie apart, in either order: "1天2小时3分钟4秒".
  static std::string DateDiff(DateTime a, DateTime b);
};

}  // namespace drophop
