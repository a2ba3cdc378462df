#pragma once

#include "foundation/nodes/tweener.h"

namespace drophop::Vrex {

class Pool;

// Something that is shown ("created") or hidden. A node that nothing has shown by the time it starts hides itself,
// unless it is marked `autocreate`.
class Node : public Tweener {
 public:
  struct States {
    bool create = false;
    // An element of a pool.
    bool pool = false;
  };

  bool autocreate = false;
  States states;
  // The place in the pool's list of elements.
  int poolIndex = 0;

  // With `action` they also run `OnCreate`, and `OnDestroy`. A pooled node goes back to its pool when it is hidden.
  Node& Create(bool action = true);
  void Destroy(bool action = true);

  void Pause();
  void Resume();
  bool IsPaused() const { return isPaused; }

 protected:
  // When the object is first active; for one that starts inactive, inside its first `Create`.
  virtual void OnStart() {}
  virtual void OnCreate() {}

  void Awake() override;
  void Start() override;
  void OnDisable() override { StopTweens(false); }

 private:
  friend class Pool;

  Handle<Pool> pool;
  bool isPaused = false;
};

namespace Entities {

// A node that shows a text.
class Text : public Node {
 public:
  std::string parameter;

  void SetText(std::string text);
};

}  // namespace Entities
}  // namespace drophop::Vrex
