#pragma once

#include <vector>

#include "foundation/nodes/pool_gauge.h"
#include "platform/scene/object.h"
#include "platform/ui/text.h"

namespace drophop::ScratchCard {

// One toast. It is free while its object is hidden; the object carries a `CanvasGroup`.
class SysTip : public Component {
 public:
  // How far it rises as it fades, in canvas units.
  static constexpr float Rise = 200;

  Handle<Text> contentText;

  void Show(std::string_view content);

 private:
  void ResetTip();
};

// The screen's toasts, of which several can rise at once.
class TipManager : public Component, public PoolGauge {
 public:
  static inline Handle<TipManager> ins;

  // The template makes a hidden object with a `SysTip`.
  explicit TipManager(Template toast) : toast(std::move(toast)) { ins = this; }

  void ShowSysTip(std::string_view content);
  std::vector<const Object*> Copies() const override { return ObjectsOf(tipPool); }

 private:
  // Null when all are in use.
  SysTip* GetTipForPool() const;

  Template toast;
  std::vector<Handle<SysTip>> tipPool;
};

}  // namespace drophop::ScratchCard
