/*
 * Draws a rounded plate as an SVG text and hands it to `Sprite` as an image. Shapes are stacked
 * from back to front: dark edge, rim, face, gloss. The face rectangle shrinks at each stage that
 * is present, so the later shapes depend on the earlier steps and their order matters.
 */
#include "platform/kit/plate.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace drophop::kit {
namespace {

constexpr float EdgeWidth = 3;
constexpr float GlossMargin = 8;
constexpr float TallestGloss = 64;

// Leaves out the alpha, which callers write as a separate opacity.
std::string Hex(Color color) {
  const auto byte = [](float channel) { return static_cast<int>(std::lround(channel * 255)); };
  return fmt::format("#{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b));
}

// In the document's own space, y down.
struct Slab {
  Rect rect;
  float radius;

  // The radius shrinks with the sides, so nested outlines keep an even distance around the
  // corners; it stops at 0.
  Slab Inset(float by) const { return {{rect.min + by, rect.max - by}, std::max(0.f, radius - by)}; }

  std::string Filled(std::string_view paint, float opacity = 1) const {
    const Vec2 size = rect.Size();
    // The radius is limited again here because a slab may have become shorter than its corners
    // allow: a face 110 high with radius 59 is drawn with 55.
    return fmt::format(R"(<rect x="{}" y="{}" width="{}" height="{}" rx="{}" fill="{}" fill-opacity="{}"/>)",
                       rect.min.x, rect.min.y, size.x, size.y, std::min({radius, size.x / 2, size.y / 2}), paint,
                       opacity);
  }
};

std::string Gradient(std::string_view id, const Rect& over, Color top, Color bottom) {
  return fmt::format(R"(<linearGradient id="{}" gradientUnits="userSpaceOnUse" x1="0" y1="{}" x2="0" y2="{}">)"
                     R"(<stop offset="0" stop-color="{}" stop-opacity="{}"/>)"
                     R"(<stop offset="1" stop-color="{}" stop-opacity="{}"/></linearGradient>)",
                     id, over.min.y, over.max.y, Hex(top), top.a, Hex(bottom), bottom.a);
}

std::string Gloss(const Slab& face) {
  const Vec2 size = face.rect.Size();
  const float margin = std::min(GlossMargin, size.y * 0.08f);
  const float height = std::min(size.y * 0.42f, TallestGloss);
  // The rounder the plate, the further the gloss keeps from its sides, to stay inside the curve.
  const float side = margin + std::max(0.f, face.radius - height / 2) * 0.62f;
  const Slab gloss{{face.rect.min + Vec2{side, margin}, {face.rect.max.x - side, face.rect.min.y + margin + height}},
                   std::max(0.f, face.radius - margin)};
  return Gradient("gloss", gloss.rect, color::White.WithAlpha(0.5f), color::White.WithAlpha(0.06f)) +
         gloss.Filled("url(#gloss)");
}

}  // namespace

Sprite PlateSprite(Vec2 size, const PlateStyle& style) {
  // Brings an oversized radius such as `Pill` down to a real one, 62 for a plate of 440 × 124,
  // before the insets and the sum below use it.
  const Slab whole{{{0, 0}, size}, std::min({style.radius, size.x / 2, size.y / 2})};
  Slab face = whole;
  std::string shapes;
  if (style.depth > 0) {
    shapes += whole.Filled(Hex(style.tone.edge));
    face = whole.Inset(EdgeWidth);
    // The inset has already raised the bottom by `EdgeWidth`, so just the rest of the depth is
    // taken: 3 + 8 for a depth of 11.
    face.rect.max.y -= style.depth - EdgeWidth;
  }
  if (style.rim.a > 0) {
    shapes += face.Filled(Hex(style.rim), style.rim.a);
    face = face.Inset(style.rimWidth);
  }
  shapes += Gradient("face", face.rect, style.tone.top, style.tone.bottom) + face.Filled("url(#face)");
  if (style.gloss) shapes += Gloss(face);
  // The gloss's own corners reach furthest in.
  const float sides = 2 * whole.radius + EdgeWidth + style.rimWidth;
  return Sprite::FromSvg(fmt::format(R"(<svg width="{}" height="{}" data-sides="{}">{}</svg>)", size.x, size.y,
                                     style.gloss ? sides + GlossMargin : sides - whole.radius, shapes));
}

}  // namespace drophop::kit
