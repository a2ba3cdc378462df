#pragma once

#include <vector>

#include "platform/ui/image.h"

namespace drophop {

// The picture of a block. It pops in, flinches when it is hit, and cracks and pales as it wears.
class ObstacleLook : public Component {
 public:
  Handle<Image> face, cracks;
  // From the lightest damage to the worst.
  std::vector<Sprite> crackStages;

  // A fresh block; an empty sprite shows nothing.
  void Show(Sprite mesh);
  // `wear` is the share of its hit points that the block has lost.
  void ShowHit(float wear);

  // From 1 for a fresh block towards 0, at which it is pale but still plain to see.
  float Alpha() const { return alpha; }
  void SetAlpha(float newAlpha);

 private:
  void SpringFrom(float scale);

  float alpha = 1;
};

}  // namespace drophop
