#pragma once

#include <vector>

#include "foundation/nodes/node.h"
#include "foundation/nodes/pool_gauge.h"

namespace drophop::Vrex {

// Hands out copies of a template and takes them back when they hide themselves. The handed-out elements are packed at
// the front, and the one released last is handed out first.
class Pool : public Component, public PoolGauge {
 public:
  // The template must add a node. New copies are children of the pool's object until the caller moves them.
  explicit Pool(Template reference) : reference(std::move(reference)) {}

  Node& Create();
  template <class T>
  T& Create() {
    return dynamic_cast<T&>(Create());
  }

  // Destroys every copy.
  void Clear();
  // Hides every copy and counts it as free.
  void RecycleAll();
  void Pause();
  void Resume();

  // How many are handed out.
  int Count() const { return count; }
  // The one handed out last.
  Node& Element() const { return Element(count - 1); }
  Node& Element(int index) const { return *elements.at(static_cast<size_t>(index)); }
  const std::vector<Handle<Node>>& GetElements() const { return elements; }
  const Template& GetReference() const { return reference; }
  std::vector<const Object*> Copies() const override { return ObjectsOf(elements); }

 private:
  friend class Node;

  void CreateElement();
  // The release of a handed-out element.
  void Destroy(int index);
  void Swap(int a, int b);

  Template reference;
  std::vector<Handle<Node>> elements;
  int count = 0;
};

}  // namespace drophop::Vrex
