#pragma once

#include "platform/scene/object.h"

namespace drophop {

// Shows the object "Box" beside this one only while this one faces the camera. In a flat world an object turns its
// back by being mirrored.
class Q_AutoHideByCamera : public Component {
 private:
  void Update() override {
    if (Object* box = object.Parent()->Find("Box")) box->SetActive(object.ToWorld().Determinant() > 0);
  }
};

}  // namespace drophop
