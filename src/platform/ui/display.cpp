#include "platform/ui/display.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/scene.h"

namespace drophop {
namespace {

// Width over height. The layout fills phone shapes and tablet shapes; between the two, where matching the width would
// cut off the top and the bottom, it keeps the reference shape.
constexpr float TallestPhone = 9.f / 21;
constexpr float WidestPhone = 9.f / 16;
constexpr float TallestTablet = 0.7f;
constexpr float WidestTablet = 0.75f;

struct State {
  PixelSize window{540, 960};
  PixelSize shown = window;
  float match = 0;
};

SceneLocal<State> state;

PixelSize ShownPart(Vec2 window) {
  const float shape = window.x / window.y;
  const float shown =
      shape >= TallestTablet ? std::min(shape, WidestTablet) : std::clamp(shape, TallestPhone, WidestPhone);
  const Vec2 size = glm::min(window, {window.y * shown, window.x / shown});
  return glm::max(PixelSize(glm::round(size)), 1);
}

}  // namespace

void Display::Resize(PixelSize windowSize) {
  state->window = glm::max(windowSize, 1);
  state->shown = ShownPart(state->window);
  Scene::Current().Root().size = CanvasSize();
  Scene::Current().Broadcast(&Component::OnDisplayResize);
}

PixelSize Display::WindowSize() { return state->window; }

PixelSize Display::Size() { return state->shown; }

void Display::SetMatch(float widthOrHeight) {
  state->match = widthOrHeight;
  Scene::Current().Root().size = CanvasSize();
}

float Display::Match() { return state->match; }

float Display::Scale() {
  const Vec2 ratio = Vec2(Size()) / ReferenceSize;
  return std::min({std::lerp(ratio.x, ratio.y, state->match), ratio.x, ratio.y});
}

Affine Display::CanvasToWindow() { return Affine::From(Vec2(Offset()) + Vec2(Size()) / 2.f, 0, {Scale(), -Scale()}); }

}  // namespace drophop
