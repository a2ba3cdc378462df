#pragma once

namespace drophop {

// Each has the clip of its name in data/sound. `MainBGM`, `BlColorBallBGM` and `BlColorBallRun` are music.
enum class AUDIOTYPE {
  MainBGM,
  BlColorBallBGM,
  ButtonClick,
  LoadingOver,
  BlColorBallOpenPrize,
  BlColorBallRun,
  BlColorBallWin,
  BlColorBallFail,
  Bomb,
  HitGlass,
  HitGlass2,
  HitMoney,
  HitCoin,
  SlotMachineRun,
  SlotMachineWin,
  InSlotMachine,
  InBottomSlots,
  MoreMoeny,
  MoreCoins,
  BallFlyEnd,
  ShowAngelUI,
  Clock,
  Boom,
  Point,
  Handle,
  SingleTurntableStop,
  AllTurntableStop,
  Wave,
};

}  // namespace drophop
