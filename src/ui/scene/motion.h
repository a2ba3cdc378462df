#pragma once

#include "platform/tween/clip_player.h"

// Moves that many keyframe clips share. Each starts from, or ends in, the pose that the object was built in.
namespace drophop::motion {

// Grows from nothing, with a little overshoot.
void PopIn(Clip& clip, Object& object, float at, float seconds = 0.35f);
// Falls into place from `height` above, and bounces.
void DropIn(Clip& clip, Object& object, float at, float height, float seconds = 0.7f);
// Jumps up and lands again, once at each of the times.
void Hop(Clip& clip, Object& object, std::initializer_list<float> times, float height, float seconds = 0.5f);
// Goes from `from` to `to` and back in `seconds`; for clips that loop.
void Sway(Clip& clip, Object& object, Clip::Channel channel, float from, float to, float seconds);

}  // namespace drophop::motion
