#pragma once

#include "platform/render/camera.h"

// Where everything on the main screen lies. Points and rectangles are canvas units from the middle of the screen,
// whatever the window's shape: a taller or wider one only adds margin.
namespace drophop::layout {

// The world point in the middle of the screen.
constexpr Vec2 CameraCentre{0, 1.5f};

inline Vec2 ToWorld(Vec2 point) { return point / CanvasUnitsPerWorldUnit + CameraCentre; }

// The top, under the counters bar (y 810 to 940) and left of its countdown.
constexpr Rect Ticker{{-510, 756}, {250, 802}};
// With its lever. On the backdrop's canvas the balls fall in front of it, and its buttons still take taps.
constexpr Rect SlotMachine{{-325, 455}, {355, 745}};

// The left column.
constexpr float SideButtonSize = 140;
constexpr Vec2 PowerBallEntry{-435, 672};
constexpr Rect PowerBallTitle{{-532, 540}, {-338, 604}};
constexpr Vec2 ScratchCardEntrance{-435, 450};

// The right column.
constexpr Rect BalanceWidget{{362, 620}, {532, 745}};
// Its label hangs below it, down to y 390.
constexpr Vec2 AdButton{447, 515};

// The start slot runs to and fro along a rail.
constexpr Vec2 StartSlotLeft{-250, 385}, StartSlotRight{250, 385};
constexpr Vec2 StartSlotSize{170, 70};

// The field between the walls, from above the first pegs down to the console.
constexpr Rect Field{{-512, -700}, {512, 335}};

// The console under the field.
constexpr Rect CollectorBar{{-394, -804}, {206, -738}};
constexpr Rect FireButton{{240, -822}, {490, -726}};
constexpr Rect RedeemButton{{-200, -942}, {200, -836}};
constexpr Vec2 MoreButton{440, -890};
// Points at the redeem button from its left.
constexpr Rect WheelBubble{{-505, -932}, {-210, -840}};

}  // namespace drophop::layout
