/*
 * Converts two-dimensional vectors to and from Box2D's type, component by component.
 */
#pragma once

#include <box2d/box2d.h>

#include "platform/core/geometry.h"

namespace drophop {

inline b2Vec2 ToBox2D(Vec2 v) { return {v.x, v.y}; }
inline Vec2 FromBox2D(b2Vec2 v) { return {v.x, v.y}; }

}  // namespace drophop
