#pragma once

#include "platform/kit/palette.h"
#include "platform/render/particle_system.h"
#include "platform/ui/image.h"

// Light and particles for wherever something is won or hit. Lengths are in the parent's units, so they serve the
// world as well as a canvas.
namespace drophop::kit {

// A soft round light.
Image& Glow(Object& parent, Vec2 at, float size, Color color);
// A sunburst that turns slowly while it is shown.
Image& Rays(Object& parent, Vec2 at, float size, Color color = color::Gold);
ParticleSystem& Particles(Object& parent, std::string_view name, Vec2 at, Emitter emitter);

// Stars that fly out once, as far as `radius`.
Emitter StarBurst(float radius, Color color = color::Gold, int count = 14);
// Paper that is thrown up once, about `radius` high, and flutters down.
Emitter Confetti(float radius, int count = 60);
// Glints that come and go within an area for as long as it is shown.
Emitter Twinkle(Vec2 area, float size, float rate = 6);

}  // namespace drophop::kit
