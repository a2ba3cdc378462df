/*
 * Folds each component's settings into the placement that the objects below inherit. A canvas
 * replaces the order, while groups and clips can only restrict further: alpha 0.5 inside 0.5 gives
 * 0.25.
 */
#include "platform/ui/canvas.h"

#include <algorithm>

#include "platform/ui/placement.h"

namespace drophop {

void Canvas::Compose(Placement& placement) const { placement.sortingOrder = sortingOrder; }

void CanvasGroup::Compose(Placement& placement) const {
  placement.alpha *= std::clamp(alpha, 0.f, 1.f);
  placement.isInteractable &= interactable;
  placement.takesPointer &= blocksRaycasts;
}

void ClipRect::Compose(Placement& placement) const {
  placement.clip = placement.clip.Intersection(placement.toCanvas.Bounds(object.LocalRect()));
}

}  // namespace drophop
