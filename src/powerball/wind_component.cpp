/*
 * Keeps a list of the bodies in the zone and pushes each at every physics step with a force that a
 * tween moves.
 */
#include "powerball/wind_component.h"

#include "platform/scene/object.h"

namespace drophop {

void WindComponent::FixedUpdate() {
  for (const Handle<Body>& body : objects) {
    // A body can be destroyed while still listed.
    if (body) body->AddForce(currentForce);
  }
}

void WindComponent::OnTriggerEnter(Collider& other) {
  if (Body* body = other.object.Get<Body>()) objects.emplace_back(body);
}

void WindComponent::OnTriggerExit(Collider& other) { std::erase(objects, Handle(other.object.Get<Body>())); }

void WindComponent::RampTo(Vec2 force, float seconds) {
  // Two ramps at once would both write currentForce.
  windTweener.Kill();
  windTweener = tween::Value(
      *this, seconds, [this, from = currentForce, force](float share) { currentForce = glm::mix(from, force, share); });
}

}  // namespace drophop
