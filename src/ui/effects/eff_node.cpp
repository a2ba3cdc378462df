#include "ui/effects/eff_node.h"

#include "platform/render/particle_system.h"

namespace drophop {

void EffNode::Play() { particle->Play(); }

void EffNode::Stop() { particle->Stop(); }

void EffNode::PlayOnceDestory(Object& tranParent) {
  object.SetParent(tranParent);
  SetPosition({0, 0});
  SetRotation(0);
  SetScale(1);
  PlayOnceStop(1);
}

void EffNode::PlayOnceStop(float dt) {
  // Played again, it is released `dt` after the last time. Its own tracks are all it has to stop.
  StopTweens(false);
  Play();
  Delay(dt);
  Finish([this] { Destroy(); });
  Sequence();
}

}  // namespace drophop
