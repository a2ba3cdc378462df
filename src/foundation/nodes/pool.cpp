/*
 * Keeps the elements that are out in the first `count` places and the free ones behind them, so
 * that handing out and releasing only move that border.
 */
#include "foundation/nodes/pool.h"

namespace drophop::Vrex {

Node& Pool::Create() {
  if (count == std::ssize(elements)) CreateElement();
  NoteOut(static_cast<size_t>(count + 1));
  return Element(count++).Create(true);
}

void Pool::CreateElement() {
  Node& node = object.Instantiate(reference, object.name).Require<Node>();
  node.states.pool = true;
  node.poolIndex = static_cast<int>(elements.size());
  node.pool = this;
  elements.emplace_back(node);
}

// With three out, releasing index 0 swaps it with index 2 and leaves `count` at 2. `RecycleAll`
// lowers `count` first, so the release that its `Destroy` sets off finds the index outside and
// moves nothing.
void Pool::Destroy(int index) {
  if (index < count) Swap(index, --count);
}

void Pool::Swap(int a, int b) {
  std::swap(elements[static_cast<size_t>(a)], elements[static_cast<size_t>(b)]);
  Element(a).poolIndex = a;
  Element(b).poolIndex = b;
}

void Pool::RecycleAll() {
  while (count > 0) Element(--count).Destroy(false);
}

void Pool::Clear() {
  RecycleAll();
  for (const Handle<Node>& element : std::exchange(elements, {})) element->object.Destroy();
}

void Pool::Pause() {
  for (int i = 0; i < count; ++i) Element(i).Pause();
}

void Pool::Resume() {
  for (int i = 0; i < count; ++i) Element(i).Resume();
}

}  // namespace drophop::Vrex
