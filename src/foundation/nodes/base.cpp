/*
 * Finds an object's image, canvas group, text and button on first request, and applies visual
 * properties to those that exist. The setters that need a component start with GetComponents, so
 * they do not depend on Awake having run.
 */
#include "foundation/nodes/base.h"

#include "platform/scene/scene.h"

namespace drophop::Vrex {

const Base::Components& Base::GetComponents() {
  // The flag is set even when nothing is found, so a component added after the first lookup goes
  // unnoticed.
  if (!std::exchange(isCached, true)) {
    components = {object.Get<Image>(), object.Get<CanvasGroup>(), object.Get<Text>(), object.Get<Button>()};
  }
  return components;
}

Graphic* Base::GetGraphic() {
  if (Image* image = GetComponents().imageRenderer.Get()) return image;
  return components.text.Get();
}

void Base::SetColor(Color color) {
  if (Image* image = GetComponents().imageRenderer.Get()) image->color = color;
  // The line above has already filled `components`.
  if (Text* text = components.text.Get()) text->color = color;
}

void Base::SetFade(float fade) {
  if (CanvasGroup* group = GetComponents().canvasRenderer.Get()) {
    group->alpha = fade;
  } else if (Graphic* graphic = GetGraphic()) {
    graphic->color.a = fade;
  }
}

void Base::SetSprite(Sprite sprite) {
  Image* image = GetComponents().imageRenderer.Get();
  if (!image) return;
  image->sprite = sprite;
  if (IsOnCanvas()) image->SetNativeSize();
}

void Base::SetProgress(float value) {
  if (Image* image = GetComponents().imageRenderer.Get()) image->fillAmount = value;
}

void Base::SetParent(Base* parent) { object.SetParent(parent ? parent->object : Scene::Current().Root()); }

// Off a canvas, a rectangle 100 high at a vertical scale of 0.5 gives 50.
float Base::GetHeight() const { return object.LocalRect().Size().y * (IsOnCanvas() ? 1 : object.scale.y); }

bool Base::IsOnCanvas() const {
  // The walk starts at the object itself, so an object that carries the canvas counts as being on
  // it.
  for (const Object* above = &object; above; above = above->Parent()) {
    if (above->Get<Canvas>()) return true;
  }
  return false;
}

}  // namespace drophop::Vrex
