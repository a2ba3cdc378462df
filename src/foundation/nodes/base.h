#pragma once

#include "platform/scene/object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace drophop::Vrex {

// Looks its object's common components up once, and sets their properties at once. A setter that needs a component
// which the object does not carry does nothing.
class Base : public Component {
 public:
  struct Components {
    Handle<Image> imageRenderer;
    Handle<CanvasGroup> canvasRenderer;
    Handle<Text> text;
    Handle<Button> button;
  };

  // Also answers for an object that has never been active.
  const Components& GetComponents();

  void SetColor(Color color);
  // On the first present of canvas group, image and text.
  void SetFade(float fade);
  // On a canvas the object also takes the sprite's native size.
  void SetSprite(Sprite sprite);
  void ChangeSprite(Sprite sprite) { SetSprite(sprite); }
  void SetProgress(float value);
  // Under the scene's root when there is no parent.
  void SetParent(Base* parent);
  void SetPosition(Vec2 position) { object.position = position; }
  void SetPositionY(float y) { object.position.y = y; }
  void SetRotation(float degrees) { object.rotation = degrees; }
  void SetScale(float scale) { object.SetScale(scale); }
  void SetScale(Vec2 scale) { object.scale = scale; }
  // A world sprite's height as it is scaled; on a canvas, the rectangle's.
  float GetHeight() const;

 protected:
  void Awake() override { GetComponents(); }
  // The image or else the text; null when there is neither.
  Graphic* GetGraphic();

 private:
  bool IsOnCanvas() const;

  Components components;
  bool isCached = false;
};

}  // namespace drophop::Vrex
