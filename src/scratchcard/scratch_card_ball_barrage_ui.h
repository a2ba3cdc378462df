#pragma once

#include <string>
#include <vector>

#include "platform/ui/canvas.h"
#include "ui/ticker/barrage_scroller.h"

namespace drophop::ScratchCard {

// The screen's ticker of invented cash-outs. They lie closer together as the period goes on.
class ScratchCardBallBarrageUI : public Component {
 public:
  static inline Handle<ScratchCardBallBarrageUI> ins;

  ScratchCardBallBarrageUI() { ins = this; }

  BarrageScroller scroller;
  Handle<CanvasGroup> cg;

  // Renews the times once the first refresh time has come.
  void JudgeIsArriveRefreshTime(DateTime curTime);
  void SwitchBarragePanel(bool isShow) { cg->alpha = isShow ? 1 : 0; }

 private:
  void Awake() override;
  void OnEnable() override;
  Routine BarrageScroll();
  void UpdateBarrageData();
  void UpdateNextRefreshTimeData();

  // Newest first, with a line for each time. The lines are only stored: those shown are made afresh.
  std::vector<DateTime> scratchCardTimeList;
  std::vector<std::string> barrageTextList;
  // Ascending.
  std::vector<DateTime> nextRefreshTimeList;
};

}  // namespace drophop::ScratchCard
