#pragma once

#include "foundation/nodes/node.h"

namespace drophop::Vrex {

// What a popup and a screen share: showing and hiding that a subclass may animate, each with a one-shot callback.
class Page : public Node {
 public:
  void Show(Action action = {});
  void Hide(Action action = {});
  void Toggle(Action action = {});

 protected:
  // True when the subclass has taken over. It then creates or destroys the node itself, and calls `OnShow` or
  // `OnHide` if it wants the stored callback to run.
  virtual bool CustomShow() { return false; }
  virtual bool CustomHide() { return false; }
  virtual void OnShow();
  virtual void OnHide();

  Action showAction;
  Action hideAction;

 private:
  // What becomes of the callback of a request to be what the page already is.
  virtual void OnNeedlessRequest(const Action& action) = 0;
};

namespace Popups {

// Neither stacks nor queues: `Show` while open and `Hide` while closed are dropped with their callbacks.
class Popup : public Page {
  void OnNeedlessRequest(const Action&) final {}
};

}  // namespace Popups

namespace Screens {

// `Show` while open and `Hide` while closed run their callbacks at once.
class Screen : public Page {
  void OnNeedlessRequest(const Action& action) final;
};

}  // namespace Screens
}  // namespace drophop::Vrex
