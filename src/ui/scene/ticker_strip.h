#pragma once

#include "ui/ticker/barrage_scroller.h"

namespace drophop {

// A folded strip in the middle of `parent`, with the scroller that shows lines of that amount on it.
BarrageScroller BuildTickerStrip(Object& parent, Vec2 size, std::string amount);

}  // namespace drophop
