#pragma once

#include <string_view>

#include "foundation/nodes/node.h"

// What the redeem pages share.
namespace drophop::redeem {

// Pops a bubble up, holds it for three seconds and shrinks it away. A bubble that is up starts over.
void PopTip(Vrex::Node& bubble, Ease in, Ease out);
// The same, after putting a message into the text among its children.
void PopTip(Vrex::Node& bubble, std::string message);

// Tells analytics of an application for a prize.
void ReportRedemption(int amount, std::string_view kind, float secondsOnline);

}  // namespace drophop::redeem
