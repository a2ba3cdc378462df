#pragma once

#include "foundation/nodes/node.h"

namespace drophop {

class RedeemUI;

// The redeem page with its wheel, and the three pages that open over it.
void BuildRedeem(Object& canvas);

// Its parts.
void BuildWheel(RedeemUI& page, Vrex::Node& backButton);
void BuildWheelPrize(Object& page);
void BuildRedeemPopups(Object& canvas);

// A hidden speech bubble that hangs from its object's position. Its child "text" holds the message.
Vrex::Node& BuildTipNode(Object& parent, std::string_view name, Vec2 at, float width);

}  // namespace drophop
