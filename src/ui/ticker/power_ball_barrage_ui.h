#pragma once

#include "platform/ui/canvas.h"
#include "ui/ticker/barrage_scroller.h"
#include "ui/ticker/barrage_time.h"

namespace drophop {

// The powerball screen's ticker: invented cash-out lines at stored times that lie hours in the past. It starts when its
// object is first activated, and stays idle for the run if the server's time is not known by then.
class PowerBallBarrageUI : public Component, public BarrageTime {
 public:
  static inline Handle<PowerBallBarrageUI> ins;

  PowerBallBarrageUI() { ins = this; }

  BarrageScroller scroller;
  // The drum hides the ticker during a draw.
  Handle<CanvasGroup> cg;

  // Newest first. A list that is absent or unreadable is made anew.
  static std::vector<DateTime> PowerBallBarrageTimeList();
  static void SetPowerBallBarrageTimeList(const std::vector<DateTime>& times);
  // Drops the newest time, and adds one a few minutes before the oldest.
  static void UpdateTimeList();
  static bool isArriveRefreshTime();

  // A ready-made line for each time, stored on the first read.
  std::vector<std::string> BarrageTextList() const;
  static void SetBarrageTextList(const std::vector<std::string>& lines);

 private:
  void Start() override;
  Routine BarrageScroll();
};

}  // namespace drophop
