#pragma once

#include "platform/ui/image.h"
#include "powerball/bl_color_ball_type.h"

namespace drophop {

// A glossy ball with a pale spot, on which dark type reads well.
Sprite TicketBallSprite(BlColorBallType type);

// A numbered ball, `size` across. Its child "Value" carries the number's `Text`, which starts empty.
Image& BuildTicketBall(Object& parent, std::string_view name, BlColorBallType type, Vec2 at, float size);
// Makes an empty object such a ball; for templates.
Image& MakeTicketBall(Object& object, BlColorBallType type, float size);

}  // namespace drophop
