#pragma once

#include "ui/ticker/barrage_scroller.h"
#include "ui/ticker/barrage_time.h"

namespace drophop {

// The board's ticker: bursts of invented cash-out lines, dated a few seconds before the server's last answer.
class ZeroruzBarrageUI : public Component, public BarrageTime {
 public:
  BarrageScroller scroller;

 private:
  void Start() override { StartRoutine(ShowBarrage()); }
  Routine ShowBarrage();
  Routine BarrageScroll();
};

}  // namespace drophop
