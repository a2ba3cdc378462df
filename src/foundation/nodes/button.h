#pragma once

#include "foundation/nodes/node.h"

namespace drophop::Vrex::Entities {

// A scale to reach in a time; a scale of 0 is no animation.
struct ButtonScaleParameter {
  float scale = 0;
  float time = 0;
};

// A node that turns the pointer into handler calls, sprite swaps and scale animations, and that can be switched off.
class Button : public Node, public PointerTarget {
 public:
  struct ButtonSprites {
    Sprite onPointerEnter, onPointerExit, onPointerDown, onPointerUp, onPointerClick, onDisabled, onEnabled;
  };
  struct ButtonScale {
    ButtonScaleParameter onPointerEnter, onPointerExit, onPointerDown, onPointerUp, onPointerClick;
  };

  ButtonSprites buttonSprites;
  ButtonScale buttonScale;
  Handlers<> pointerClick, pointerUp, pointerDown, pointerMove;
  // The pointer is held down on it, whether or not it is interactable.
  bool active = false;

  // Also switches the engine's button on the same object.
  void SetInteractions(bool enabled);
  void EnableInteractions() { SetInteractions(true); }
  void DisableInteractions() { SetInteractions(false); }
  bool IsInteractable() const { return interactable; }

  // A click made by code; it works on a button that is switched off too.
  void Click();
  void OnMove();
  // Shakes its head, then runs the callback.
  void OnError(Action callback = {});

 protected:
  void OnStart() override;
  void OnCreate() override { active = false; }
  void Start() override;

  void OnPointerClick(const PointerEvent&) override;
  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override;
  void OnPointerEnter(const PointerEvent&) override;
  void OnPointerExit(const PointerEvent&) override;

 private:
  void React(Sprite sprite, ButtonScaleParameter animation);

  bool interactable = true;
};

// Gives a plain engine button a press animation.
class PressScale : public Component, public PointerTarget {
 public:
  ButtonScaleParameter onPointerDown, onPointerUp;

 private:
  void OnPointerDown(const PointerEvent&) override { Play(onPointerDown); }
  void OnPointerUp(const PointerEvent&) override { Play(onPointerUp); }
  void Play(ButtonScaleParameter animation);
};

// Draws nothing, but stops the pointer.
class Empty4Raycast : public Graphic {
 public:
  Empty4Raycast() { blocksPointer = true; }
  void Draw(Painter&) const override {}
};

}  // namespace drophop::Vrex::Entities
