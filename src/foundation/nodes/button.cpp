/*
 * Turns pointer events into handler calls, followed by a sprite swap and a scale tween that both
 * go through React. OnStart fills in the resting sprites from the image, which later reactions
 * return to.
 */
#include "foundation/nodes/button.h"

#include <algorithm>

namespace drophop::Vrex::Entities {

void Button::SetInteractions(bool enabled) {
  interactable = enabled;
  // The empty scale parameter makes this a sprite change only.
  React(enabled ? buttonSprites.onEnabled : buttonSprites.onDisabled, {});
  if (GetComponents().button) GetComponents().button->interactable = enabled;
}

void Button::Click() {
  // Handlers run before the reaction, so a click sprite, if there is one, replaces a sprite that
  // they set.
  pointerClick();
  React(buttonSprites.onPointerClick, buttonScale.onPointerClick);
}

void Button::OnMove() {
  if (interactable) pointerMove();
}

void Button::OnError(Action callback) {
  // The offsets add up to zero: one after another they reach 10, -10, 10 and 0, back at the start.
  for (const float x : {10.f, -20.f, 20.f, -10.f}) MoveBy(0.1f, {x, 0}).SetEase(Ease::InSine);
  Finish(std::move(callback));
  Sequence();
}

void Button::OnStart() {
  const Image* image = GetComponents().imageRenderer.Get();
  if (!image) return;
  // Sprites chosen beforehand for release and exit are kept, while the enabled sprite is always
  // taken from the image.
  if (!buttonSprites.onPointerUp) buttonSprites.onPointerUp = image->sprite;
  if (!buttonSprites.onPointerExit) buttonSprites.onPointerExit = image->sprite;
  buttonSprites.onEnabled = image->sprite;
}

void Button::Start() {
  // On a popup's own object, showing and hiding is the popup's business.
  const auto isNode = [](const auto& component) { return dynamic_cast<Node*>(component.get()) != nullptr; };
  // This button is itself a node, so a count of 1 means that the object has no other.
  if (std::ranges::count_if(object.Components(), isNode) == 1) Node::Start();
}

void Button::OnPointerClick(const PointerEvent&) {
  if (interactable) Click();
}

void Button::OnPointerDown(const PointerEvent&) {
  active = true;
  if (!interactable) return;
  pointerDown();
  React(buttonSprites.onPointerDown, buttonScale.onPointerDown);
}

void Button::OnPointerUp(const PointerEvent&) {
  // Cleared before the check, so that a button switched off while held does not stay active.
  active = false;
  if (!interactable) return;
  pointerUp();
  React(buttonSprites.onPointerUp, buttonScale.onPointerUp);
}

void Button::OnPointerEnter(const PointerEvent&) {
  if (interactable) React(buttonSprites.onPointerEnter, buttonScale.onPointerEnter);
}

void Button::OnPointerExit(const PointerEvent&) {
  if (interactable) React(buttonSprites.onPointerExit, buttonScale.onPointerExit);
}

void Button::React(Sprite sprite, ButtonScaleParameter animation) {
  const Image* image = GetComponents().imageRenderer.Get();
  // An unset sprite leaves the image as it is.
  if (sprite && image && image->sprite != sprite) ChangeSprite(sprite);
  if (animation.scale == 0) return;
  // The previous animation is found by its name and stopped, so that a quick press and release do
  // not both drive the scale.
  StopTween(ButtonAnimation);
  Scale(animation.time, animation.scale);
  Name(ButtonAnimation);
  Sequence();
}

void PressScale::Play(ButtonScaleParameter animation) {
  // The scale is tested first, so the engine's button is looked up only when there is something to
  // animate.
  if (animation.scale == 0 || !object.Require<drophop::Button>().interactable) return;
  tween::Kill(object);
  tween::Scale(object, animation.scale, animation.time);
}

}  // namespace drophop::Vrex::Entities
