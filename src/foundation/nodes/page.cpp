/*
 * Takes show and hide requests: it stores the callback, lets the subclass take over, and otherwise
 * switches the node and runs the callback through `OnShow` or `OnHide`.
 */
#include "foundation/nodes/page.h"

namespace drophop::Vrex {
namespace {

void Run(const Action& action) {
  if (action) action();
}

}  // namespace

void Page::Show(Action action) {
  if (states.create) return OnNeedlessRequest(action);
  showAction = std::move(action);
  if (CustomShow()) return;
  Create(true);
  OnShow();
}

void Page::Hide(Action action) {
  if (!states.create) return OnNeedlessRequest(action);
  hideAction = std::move(action);
  if (CustomHide()) return;
  Destroy(true);
  OnHide();
}

void Page::Toggle(Action action) { states.create ? Hide(std::move(action)) : Show(std::move(action)); }

// The member is emptied before the callback runs, so one stored anew during the run is not lost.
void Page::OnShow() { Run(std::exchange(showAction, {})); }

void Page::OnHide() { Run(std::exchange(hideAction, {})); }

void Screens::Screen::OnNeedlessRequest(const Action& action) { Run(action); }

}  // namespace drophop::Vrex
