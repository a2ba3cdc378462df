#pragma once

#include <vector>

#include "foundation/nodes/pool_gauge.h"
#include "platform/scene/object.h"
#include "platform/tween/ease.h"

namespace drophop {

// Icons of one kind that fly to a counter. They are children of this object, made on demand, and free again once they
// have landed. The object lies on a canvas, and its rectangle is the area in which scattered icons appear.
class IconPool : public Component, public PoolGauge {
 public:
  // What happens along a flight of several icons; each may be empty. The last icon is the one launched last, which
  // need not be the last to land.
  struct Cues {
    Action lastDeparts;
    Action lastLands;
    Action anyLands;
  };

  Template icon;
  // Canvas units a second.
  float effectMoveSpeed = 1800;
  // How a scattered icon pops up.
  Curve effectAniCurve{{0, 0}, {0.45f, 1.25f}, {0.75f, 0.92f}, {1, 1}};

  // The icons pop up all at once at random points, hang there for a moment and fly to the counter.
  void Scatter(int count, const Object& counter, const Cues& cues);
  // The icons leave one point of the screen one after the other.
  void Row(int count, Vec2 screenPoint, const Object& counter, const Cues& cues);

  // Makes free icons until there are that many, for a pool whose peak is known.
  void Reserve(int count);
  // Activates a free icon at a point of this object. It is free again when it is deactivated.
  Object& GetGoForPool(Vec2 origin, float scale);
  // Where a counter lies among the icons.
  Vec2 PlaceOf(const Object& counter) const { return object.ToLocal(counter.WorldPosition()); }
  std::vector<const Object*> Copies() const override { return ObjectsOf(goList); }

 private:
  void Fly(Object& flier, Vec2 target, float speed, float delay, Cues cues);

  std::vector<Handle<Object>> goList;
};

}  // namespace drophop
