#pragma once

#include "foundation/nodes/button.h"
#include "platform/kit/kit.h"

// The kit's pieces as nodes of the framework.
namespace drophop::kit {

// Makes an object a node that is shown from the start, and that fades with all below it.
template <class T = Vrex::Node>
T& ShownNode(Object& object) {
  object.GetOrAdd<CanvasGroup>();
  T& node = object.Add<T>();
  node.autocreate = true;
  return node;
}

// The same for a node that stays hidden until it is created.
template <class T = Vrex::Node>
T& HiddenNode(Object& object) {
  object.SetActive(false);
  object.GetOrAdd<CanvasGroup>();
  return object.Add<T>();
}

// Makes one of the kit's buttons a framework button, with a method bound to its click.
template <class Target, class Base>
Vrex::Entities::Button& NodeButton(drophop::Button& button, Target& target, void (Base::*onClick)()) {
  auto& node = ShownNode<Vrex::Entities::Button>(button.object);
  node.pointerClick.Add(&target, onClick);
  return node;
}

}  // namespace drophop::kit
