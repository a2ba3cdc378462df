#pragma once

#include "platform/physics/physics_world.h"
#include "platform/tween/tween.h"
#include "platform/ui/graphic.h"

namespace drophop {

// A fixed part of the board that flashes when a ball strikes it.
class Peg : public Component {
 public:
  explicit Peg(Graphic& flash) : flash(flash) { flash.object.SetActive(false); }

 private:
  void OnCollisionEnter(const Contact&) override {
    tween::Kill(*flash);
    flash->color.a = 1;
    flash->object.SetActive(true);
    tween::Fade(*flash, 0, 0.45f).OnComplete([flash = flash] { flash->object.SetActive(false); });
  }

  Handle<Graphic> flash;
};

}  // namespace drophop
