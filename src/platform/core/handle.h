#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <typeinfo>

namespace drophop {

// Names one life of one tracked thing. A slot is reused, its generation never.
struct Identity {
  uint32_t slot = 0;
  uint32_t generation = 0;

  bool IsAlive() const { return generation != 0 && generations[slot] == generation; }
  friend bool operator==(Identity, Identity) = default;

 private:
  friend class Tracked;
  static inline const uint32_t* generations = nullptr;
};

// Base of everything that a `Handle` can point at, and that can own routines, timers, tweens and handlers.
class Tracked {
 public:
  Tracked();
  virtual ~Tracked();
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;

  Identity Id() const { return identity; }

 private:
  Identity identity;
};

[[noreturn]] void ThrowEmptyHandle(const std::type_info& handleType);

// A reference that reads as empty once its target is gone. Following an empty one throws.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T& target) : pointer(&target), identity(target.Id()) {}
  Handle(T* target) : pointer(target), identity(target ? target->Id() : Identity{}) {}
  template <class U>
  requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Handle(const Handle<U>& other) : Handle(other.Get()) {}

  T* Get() const { return identity.IsAlive() ? pointer : nullptr; }
  explicit operator bool() const { return identity.IsAlive(); }
  T& operator*() const {
    if (!identity.IsAlive()) ThrowEmptyHandle(typeid(Handle));
    return *pointer;
  }
  T* operator->() const { return &**this; }

  friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }

 private:
  T* pointer = nullptr;
  Identity identity;
};

}  // namespace drophop
