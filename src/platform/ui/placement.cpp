/*
 * Walks the object tree and records how each object appears, for drawing and hit testing. Each
 * call of Place gets its own copy of the parent's placement, lets the components alter it and
 * hands it to the children, so siblings do not affect one another. PlaceScene then sorts the
 * result.
 */
#include "platform/ui/placement.h"

#include <algorithm>

#include "platform/render/camera.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"

namespace drophop {
namespace {

void Place(Object& object, Placement placement, bool isInWorld, bool everything, std::vector<Placement>& placements) {
  placement.object = &object;
  placement.graphic = nullptr;
  placement.toCanvas = placement.toCanvas * object.ToParent();
  if (isInWorld) placement.z += object.z;
  for (const auto& component : object.Components()) {
    if (everything || component->IsLive()) component->Compose(placement);
  }
  // A flattened transform has no inverse, which Contains needs. An invisible branch is skipped
  // only if it also lets the pointer through.
  const bool isFlattened = placement.toCanvas.Determinant() == 0;
  if (!everything && (isFlattened || (placement.alpha <= 0 && !placement.takesPointer))) return;
  // An object without components is not listed, but its children are still visited.
  if (!object.Components().empty()) placements.push_back(placement);
  for (size_t i = 0; i < object.ChildCount(); ++i) {
    if (Object& child = object.Child(i); everything || child.IsActive()) {
      Place(child, placement, isInWorld, everything, placements);
    }
  }
}

void PlaceAll(std::vector<Placement>& placements, bool everything) {
  placements.clear();
  const Object& root = Scene::Current().Root();
  const Placement onCanvas{.clip = root.LocalRect()};
  Placement inWorld = onCanvas;
  if (Camera::main) inWorld.toCanvas = Camera::main->View();
  inWorld.unit = inWorld.toCanvas.xAxis.x;

  for (size_t i = 0; i < root.ChildCount(); ++i) {
    Object& top = root.Child(i);
    if (!everything && !top.IsActive()) continue;
    const bool isInWorld = !top.Get<Canvas>();
    Place(top, isInWorld ? inWorld : onCanvas, isInWorld, everything, placements);
  }
}

bool IsBehind(const Placement& a, const Placement& b) {
  // Within one order, the larger z is further back: 5 is drawn before 2.
  return a.sortingOrder != b.sortingOrder ? a.sortingOrder < b.sortingOrder : a.z > b.z;
}

}  // namespace

bool Placement::Contains(Vec2 point) const {
  const Rect rect = object->LocalRect();
  // The clip is tested in canvas units, the rectangle in the object's own.
  return !rect.IsEmpty() && clip.Contains(point) && rect.Contains(toCanvas.Inverse() * point);
}

void PlaceScene(std::vector<Placement>& placements) {
  PlaceAll(placements, false);
  // Stable, so that ties keep tree order: a parent lies behind its children, and earlier siblings
  // behind later ones.
  std::ranges::stable_sort(placements, IsBehind);
}

void PlaceEverything(std::vector<Placement>& placements) { PlaceAll(placements, true); }

}  // namespace drophop
