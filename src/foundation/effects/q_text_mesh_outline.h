#pragma once

#include "platform/ui/text.h"

namespace drophop {

// Gives the text on its object an outline of a fixed width in pixels, which fades faster than the text does.
class Q_TextMeshOutline : public Component {
 public:
  float pixelSize = 1;
  Color outlineColor{0, 0, 0, 1};
  // Doubles the width on a screen with a side of more than `doubleResolution` pixels.
  bool resolutionDependant = false;
  int doubleResolution = 1024;

 private:
  void Start() override { textMesh = object.Require<Text>(); }
  void LateUpdate() override;

  Handle<Text> textMesh;
};

}  // namespace drophop
