/*
 * Builds the numbered balls that the drum and the ticket share, with MakeTicketBall doing the work
 * for new children and templates alike.
 */
#include "powerball/scene/ticket_ball.h"

#include "platform/kit/kit.h"

namespace drophop {

Sprite TicketBallSprite(BlColorBallType type) {
  return Sprite(type == BlColorBallType::red ? "powerball/red_ball" : "powerball/white_ball");
}

Image& BuildTicketBall(Object& parent, std::string_view name, BlColorBallType type, Vec2 at, float size) {
  return MakeTicketBall(parent.AddChild(name, at), type, size);
}

Image& MakeTicketBall(Object& object, BlColorBallType type, float size) {
  object.size = {size, size};
  auto& face = object.Add<Image>(TicketBallSprite(type));
  // The type scales with the ball, about 54 for a slot of 128 and 0.3 for a drum ball of 0.72.
  kit::Label(object, "Value", {.size = size * 0.42f, .color = kit::color::Ink, .outline = kit::color::None});
  return face;
}

}  // namespace drophop
