/*
 * Puts the board at the origin to show it and 4000 units aside to hide it. A delayed hide runs as
 * a named routine, so that showing can cancel it by that name.
 */
#include "board/view/main_game_view.h"

#include "board/slots/slot_machine_manager.h"
#include "ui/ui_manager.h"

namespace drophop {
namespace {

constexpr Vec2 OffScreen{4000, 0};
constexpr std::string_view PendingHide = "DelayHide";

}  // namespace

void MainGameView::Show() {
  // Otherwise a hide still pending would move the board away after it was shown.
  StopRoutine(PendingHide);
  view->SetActive(true);
  view->SetWorldPosition({0, 0});
  SlotMachineManager::ins->UnfoldAllToMoneyFx(true);
  UIManager::ins->ShowMainGameUI();
}

void MainGameView::Hide() { view->SetWorldPosition(OffScreen); }

void MainGameView::HideDelay(float dt) { StartRoutine(DelayHide(dt), PendingHide); }

Routine MainGameView::DelayHide(float dt) {
  co_await Seconds(dt);
  Hide();
}

}  // namespace drophop
