/*
 * Holds scene objects in a tree where each parent owns its children and components. Placement is
 * worked out afresh on each call by walking up through the parents, while activity is stored in
 * each object and spread downwards when a switch or a parent changes. Destroying an object only
 * queues it with the scene.
 */
#include "platform/scene/object.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/log.h"
#include "platform/scene/scene.h"

namespace drophop {
namespace {

template <class T>
void FreeInReverse(std::vector<std::unique_ptr<T>>& list) {
  while (!list.empty()) {
    // Moved out before the pop, so the list is already shorter when the element's destructor runs.
    const std::unique_ptr<T> last = std::move(list.back());
    list.pop_back();
  }
}

}  // namespace

Object::Object(std::string_view name, Object* parent)
    : name(name), parent(parent), isActiveInHierarchy(!parent || parent->isActiveInHierarchy) {}

Object::~Object() {
  // Last made, first gone: what came later may lean on what came before.
  FreeInReverse(children);
  FreeInReverse(components);
}

Object& Object::AnchorAt(Vec2 share) {
  anchors = {share, share};
  return *this;
}

Object& Object::Stretch() {
  anchors = {{0, 0}, {1, 1}};
  // Between spread anchors the size is added to the parent's share, so zero fills the parent
  // exactly.
  position = size = {0, 0};
  return *this;
}

Rect Object::LocalRect() const {
  Vec2 extent = size;
  // With a parent 200 wide, anchors from 0.25 to 0.75 and a size of 10, the width is 10 + 200 *
  // 0.5 = 110.
  if (parent && anchors.min != anchors.max) extent += parent->LocalRect().Size() * anchors.Size();
  return {-extent * pivot, extent * (1.f - pivot)};
}

Vec2 Object::AnchorPoint() const { return parent ? parent->LocalRect().At(anchors.At(pivot)) : Vec2{0, 0}; }

Affine Object::ToParent() const { return Affine::From(AnchorPoint() + position, rotation, scale); }

// The root is the world's origin: its own position, rotation and scale are left out.
Affine Object::ToWorld() const { return parent ? parent->ToWorld() * ToParent() : Affine{}; }

// Undoes ToParent's sum of anchor point and position, so it needs a parent.
void Object::SetWorldPosition(Vec2 point) { position = parent->ToWorld().Inverse() * point - AnchorPoint(); }

Object& Object::AddChild(std::string_view childName, Vec2 at, Vec2 childSize) {
  Object& child = *children.emplace_back(new Object(childName, this));
  child.position = at;
  child.size = childSize;
  return child;
}

Object& Object::Instantiate(const Template& recipe, std::string_view childName) {
  Object& copy = AddChild(childName);
  Scene::Current().Build([&] { recipe(copy); });
  return copy;
}

void Object::Destroy() {
  // The flag lets an object be queued only once, however often it is destroyed.
  if (!std::exchange(isDoomed, true)) Scene::Current().doomed.emplace_back(this);
}

void Object::Destroy(float afterSeconds) {
  Timer::Register(*this, afterSeconds, [this] { Destroy(); });
}

void Object::DestroyChildren() {
  for (const auto& child : children) child->Destroy();
}

void Object::SetParent(Object& newParent) {
  // Climbs from the new parent to the root; meeting this object there would mean a loop in which
  // it owned itself.
  for (const Object* above = &newParent; above; above = above->parent) {
    if (above == this) throw std::logic_error(fmt::format("{} cannot move below itself", Path()));
  }
  // Detach looks in the old parent's list, so it comes before the parent changes. The local
  // position is kept, so the place in the world may shift.
  std::unique_ptr<Object> self = Detach();
  parent = &newParent;
  parent->children.push_back(std::move(self));
  RefreshActivity();
}

// The caller must put the result back into a list, or the object dies with it; the parent pointer
// still names the old parent.
std::unique_ptr<Object> Object::Detach() {
  const auto place = parent->children.begin() + static_cast<ptrdiff_t>(SiblingIndex());
  std::unique_ptr<Object> self = std::move(*place);
  parent->children.erase(place);
  return self;
}

// A copy of the pointers, so the caller may move or reorder children while looping over it.
std::vector<Object*> Object::Children() const {
  std::vector<Object*> snapshot;
  snapshot.reserve(children.size());
  for (const auto& child : children) snapshot.push_back(child.get());
  return snapshot;
}

// Goes depth first: a match deep below the first child wins over the second child itself.
Object* Object::Find(std::string_view wantedName) const {
  for (const auto& child : children) {
    if (child->name == wantedName) return child.get();
    if (Object* found = child->Find(wantedName)) return found;
  }
  return nullptr;
}

size_t Object::SiblingIndex() const {
  const auto& siblings = parent->children;
  return static_cast<size_t>(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) - siblings.begin());
}

void Object::SetSiblingIndex(size_t index) {
  // The index counts the siblings without this one: moving A to 1 in A, B, C gives B, A, C. One
  // past the end puts it last.
  std::unique_ptr<Object> self = Detach();
  auto& siblings = parent->children;
  siblings.insert(siblings.begin() + static_cast<ptrdiff_t>(std::min(index, siblings.size())), std::move(self));
}

// The root's name is left out unless the root itself is asked: b in a below the root gives a/b.
std::string Object::Path() const { return parent && parent->parent ? parent->Path() + '/' + name : name; }

void Object::SetActive(bool active) {
  isActive = active;
  RefreshActivity();
}

// All the flags below this object change before the first hook runs, so every hook sees a consistent tree.
void Object::RefreshActivity() {
  // Switching on an object below an inactive parent only records the wish; it takes effect when
  // the parent wakes.
  if (isActiveInHierarchy == (isActive && parent->isActiveInHierarchy)) return;
  std::vector<Component*>& changed = Scene::Current().reconciling;
  const size_t first = changed.size();
  SpreadActivity(changed);
  // The scene's list serves as a stack. A hook that switches another object appends past `end` and
  // trims back to there, leaving this range whole; indices outlast any reallocation that causes.
  for (size_t i = first, end = changed.size(); i < end; ++i) changed[i]->Reconcile();
  changed.resize(first);
}

void Object::SpreadActivity(std::vector<Component*>& changed) {
  isActiveInHierarchy = !isActiveInHierarchy;
  for (const auto& component : components) {
    if (!isActiveInHierarchy) component->StopAllRoutines();
    changed.push_back(component.get());
  }
  for (const auto& child : children) {
    // A child switched off is inactive either way, so nothing below it changes.
    if (child->isActive) child->SpreadActivity(changed);
  }
}

void Object::Adopt(std::unique_ptr<Component> component, uint8_t hooks) {
  // Set before the scene receives the component, which by then is also owned here.
  component->overriddenHooks = hooks;
  Scene::Current().Welcome(*components.emplace_back(std::move(component)));
}

// Walks the lists themselves, so `visit` must not add or remove components or children in them.
void Object::Visit(const std::function<void(Component&)>& visit) const {
  for (const auto& component : components) visit(*component);
  for (const auto& child : children) child->Visit(visit);
}

void Object::ThrowMissingComponent(const std::type_info& type) const {
  throw std::logic_error(fmt::format("{} carries no {}", Path(), type.name()));
}

}  // namespace drophop
