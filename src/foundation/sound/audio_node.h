#pragma once

#include "foundation/nodes/node.h"

namespace drophop::Audio {

// A node that moves itself under another when it is shown.
class AudioNode : public Vrex::Node {
 public:
  Handle<Vrex::Node> parent;

 protected:
  void OnCreate() override {
    if (parent) object.SetParent(parent->object);
  }
};

}  // namespace drophop::Audio
