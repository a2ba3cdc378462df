#pragma once

#include <any>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/handle.h"

namespace drophop {

using Action = std::function<void()>;

// An ordered list of callbacks, each dropped with its owner. It may be changed, or destroyed, while it is called: a
// call goes through the list as it stood when the call began.
template <class... Args>
class Handlers {
 public:
  // Holds a method of a target once: adding it again moves it to the end.
  template <class Target, class Base>
  void Add(Target* target, void (Base::*method)(Args...)) {
    Remove(target, method);
    Append({target->Id(), method, [target, method](Args... args) { (target->*method)(args...); }});
  }

  // Adds a callback without a name. Only `Clear`, `RemoveAll` or the end of its owner takes it off.
  void Add(const Tracked* owner, std::function<void(Args...)> call) { Append({owner->Id(), {}, std::move(call)}); }

  template <class Base>
  void Remove(const Tracked* target, void (Base::*method)(Args...)) {
    Drop([&](const Entry& entry) {
      const auto* held = std::any_cast<decltype(method)>(&entry.method);
      return entry.owner == target->Id() && held && *held == method;
    });
  }

  void RemoveAll(const Tracked* owner) {
    Drop([&](const Entry& entry) { return entry.owner == owner->Id(); });
  }

  void Clear() { entries.reset(); }

  bool IsEmpty() const {
    if (!entries) return true;
    for (const Entry& entry : *entries) {
      if (entry.owner.IsAlive()) return false;
    }
    return true;
  }

  void operator()(Args... args) const {
    const auto held = entries;
    if (!held) return;
    for (const Entry& entry : *held) {
      if (entry.owner.IsAlive()) entry.call(args...);
    }
  }

 private:
  struct Entry {
    Identity owner;
    std::any method;
    std::function<void(Args...)> call;
  };

  // Replaces the list by a copy without the unwanted and the orphaned entries; a running call keeps the old one.
  template <class Unwanted>
  void Drop(Unwanted unwanted) {
    auto kept = entries ? std::make_shared<std::vector<Entry>>(*entries) : std::make_shared<std::vector<Entry>>();
    std::erase_if(*kept, [&](const Entry& entry) { return !entry.owner.IsAlive() || unwanted(entry); });
    entries = std::move(kept);
  }

  void Append(Entry entry) {
    Drop([](const Entry&) { return false; });
    entries->push_back(std::move(entry));
  }

  std::shared_ptr<std::vector<Entry>> entries;
};

}  // namespace drophop
