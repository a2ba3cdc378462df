#pragma once

#include <memory>

#include "platform/scene/scene.h"

namespace drophop {

// Base of a plain object that is made on first use and ends with the scene.
template <class T>
class Singleton {
 public:
  static T& Instance() {
    Create();
    return **instance;
  }
  static void Create() {
    if (!*instance) instance->reset(new T);
  }
  static void Destroy() { instance->reset(); }

 private:
  static inline SceneLocal<std::unique_ptr<T>> instance;
};

template <class T>
using Q_Singleton = Singleton<T>;

// Base of a component of which the scene keeps one: a second one destroys its object.
template <class T>
class MonoSingleton : public Component {
 public:
  // Adds one to the scene when there is none, unless the game is quitting.
  static T* Instance() {
    if (!instance) instance = Scene::Find<T>();
    if (!instance && !*isQuitting) instance = Scene::Current().Root().AddChild("singleton").template Add<T>();
    return instance.Get();
  }

 protected:
  void Awake() override {
    if (!instance) instance = static_cast<T*>(this);
    if (instance.Get() != this) object.Destroy();
  }
  void OnApplicationQuit() override { *isQuitting = true; }

 private:
  static inline Handle<T> instance;
  static inline SceneLocal<bool> isQuitting;
};

template <class T>
class BaseMonoSingleton : public MonoSingleton<T> {
 protected:
  virtual void Initialize() {}
  virtual void OnAwake() {}

  void Awake() final {
    Initialize();
    MonoSingleton<T>::Awake();
    OnAwake();
  }
};

}  // namespace drophop
