#pragma once

namespace drophop {

// Attribution events, sent by name. Several names also serve as rewarded-video placements.
enum class EVENTLOG {
  NumberOfStarts,
  IronSourceTrack,
  PowerballRedeemUI,
  RedeemUI,
  RewardListUI,
  PowerballGameView,
  MoreUI,
  AdDialogUI,
  PowerballFreeBtn,
  OfflineBalls,
  ProcessTrack,
  AppsFlyerTrack,
  ClockReward,
  SureToWin,
  IconGetBall,
  SignPage,
  ScartchCard,
  PipeJetBall,
};

}  // namespace drophop
