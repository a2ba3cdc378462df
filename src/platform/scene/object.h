#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/geometry.h"
#include "platform/scene/component.h"

namespace drophop {

// Builds one copy of something: it is handed a new, empty object and fills it. The copy wakes when it is complete.
using Template = std::function<void(Object&)>;

// A node of the scene tree: a transform, a rectangle and a list of components. Under a `Canvas` its units are canvas
// units, with the origin in the middle of the screen; elsewhere they are world units.
class Object final : public Tracked {
 public:
  ~Object() override;

  std::string name;
  std::string tag;

  // Where the pivot lies, measured from the anchor in the parent's rectangle.
  Vec2 position{0, 0};
  // Degrees, counter-clockwise.
  float rotation = 0;
  Vec2 scale{1, 1};
  // Depth in the world, added to the parent's: the larger is drawn first. A canvas draws in tree order alone.
  float z = 0;
  // Added to the span between the anchors; with the anchors on one point, simply the size.
  Vec2 size{0, 0};
  // As shares of this object's rectangle, and of the parent's.
  Vec2 pivot{0.5f, 0.5f};
  Rect anchors{{0.5f, 0.5f}, {0.5f, 0.5f}};

  void SetScale(float uniform) { scale = {uniform, uniform}; }
  Object& AnchorAt(Vec2 share);
  // Fills the parent's rectangle.
  Object& Stretch();
  // The rectangle around the pivot, before rotation and scale.
  Rect LocalRect() const;
  Affine ToParent() const;
  Affine ToWorld() const;
  // The pivot in world units, or for an object on a canvas in canvas units.
  Vec2 WorldPosition() const { return ToWorld().origin; }
  void SetWorldPosition(Vec2 point);
  // A world (or canvas) point in the space in which this object's children are placed.
  Vec2 ToLocal(Vec2 worldPoint) const { return ToWorld().Inverse() * worldPoint - LocalRect().Centre(); }

  Object& AddChild(std::string_view childName, Vec2 at = {}, Vec2 childSize = {});
  // Makes a copy of a template as the last child.
  Object& Instantiate(const Template& recipe, std::string_view childName = "copy");
  // Takes effect at the end of the tick.
  void Destroy();
  void Destroy(float afterSeconds);
  void DestroyChildren();

  Object* Parent() const { return parent; }
  // Moves the object to the end of another's children, keeping its local values.
  void SetParent(Object& newParent);
  size_t ChildCount() const { return children.size(); }
  Object& Child(size_t index) const { return *children.at(index); }
  // A snapshot, so the tree may change while it is walked.
  std::vector<Object*> Children() const;
  // The first object of that name below this one, depth first; null when there is none.
  Object* Find(std::string_view wantedName) const;
  size_t SiblingIndex() const;
  void SetSiblingIndex(size_t index);
  void SetAsLastSibling() { SetSiblingIndex(parent->children.size() - 1); }
  // The names from the top of the scene down to this object, joined by slashes.
  std::string Path() const;

  bool IsActive() const { return isActive; }
  bool IsActiveInHierarchy() const { return isActiveInHierarchy; }
  void SetActive(bool active);

  template <class T, class... Args>
  T& Add(Args&&... args) {
    Component::objectUnderConstruction = this;
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    Adopt(std::move(component), OverriddenHooks<T>());
    return added;
  }

  // The first component of that type; null when there is none.
  template <class T>
  T* Get() const {
    for (const auto& component : components) {
      if (auto* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }

  // The same for a component that must be there.
  template <class T>
  T& Require() const {
    T* found = Get<T>();
    if (!found) ThrowMissingComponent(typeid(T));
    return *found;
  }

  template <class T>
  T& GetOrAdd() {
    T* found = Get<T>();
    return found ? *found : Add<T>();
  }

  // Every component of that type on this object and below it, active or not, in tree order.
  template <class T>
  std::vector<T*> GetAllInChildren() const {
    std::vector<T*> found;
    Visit([&](Component& component) {
      if (auto* match = dynamic_cast<T*>(&component)) found.push_back(match);
    });
    return found;
  }

  template <class T>
  T* GetInChildren() const {
    const std::vector<T*> found = GetAllInChildren<T>();
    return found.empty() ? nullptr : found.front();
  }

  const std::vector<std::unique_ptr<Component>>& Components() const { return components; }
  // Calls `visit` for every component on this object and below it. It must not change the tree.
  void Visit(const std::function<void(Component&)>& visit) const;

 private:
  friend class Scene;
  Object(std::string_view name, Object* parent);

  Vec2 AnchorPoint() const;
  void Adopt(std::unique_ptr<Component> component, uint8_t hooks);
  std::unique_ptr<Object> Detach();
  void RefreshActivity();
  void SpreadActivity(std::vector<Component*>& changed);
  [[noreturn]] void ThrowMissingComponent(const std::type_info& type) const;

  Object* parent;
  std::vector<std::unique_ptr<Object>> children;
  std::vector<std::unique_ptr<Component>> components;
  bool isActive = true;
  bool isActiveInHierarchy;
  bool isDoomed = false;
};

}  // namespace drophop
