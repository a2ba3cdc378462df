/*
 * Shows the angel's popup and plays her clips: appearing, then standing by, and disappearing when
 * she is closed. The close button hands over to `AngelMgr`, which hides the popup in its turn;
 * hiding fades it out and then destroys it.
 */
#include "board/angel/angel_ui.h"

#include "board/angel/angel_mgr.h"
#include "foundation/helpers/enum_names.h"
#include "platform/tween/clip_player.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "player/debug_log_page.h"

namespace drophop {

void AngelUI::Show(AngelTriggerType trigger) {
  type = trigger;
  NormalPopup::Show();
}

bool AngelUI::CustomShow() {
  NormalPopup::CustomShow();
  SetControlsEnabled(true);
  txtDesc->text = DebugLogPage::ins ? "当前触发类型:\n" + NameOf(type) : "";
  skeleton->Play(AppearClip);
  skeleton->onComplete.Add(this, &AngelUI::OnAnimCompletes);
  return true;
}

void AngelUI::OnAnimCompletes(const std::string& clip) {
  // The handler hears of other clips too. Without the check, the end of the disappearing clip
  // would bring her back to standby.
  if (clip == AppearClip) skeleton->Play(StandbyClip, true);
}

bool AngelUI::CustomHide() {
  constexpr float Seconds = 0.5f;
  SetControlsEnabled(false);
  Scale(Seconds, 1.03f);
  Sequence();
  Fade(Seconds, 0);
  Finish([this] { Destroy(); });
  Sequence();
  return true;
}

void AngelUI::SetControlsEnabled(bool enabled) {
  btnClose->SetInteractions(enabled);
  btnBack->SetEnabled(enabled);
}

void AngelUI::OnBtnClose() {
  skeleton->Play(DisappearClip);
  // Switched off before the manager is called, so that a second tap cannot ask for another advert.
  SetControlsEnabled(false);
  AngelMgr::ins->OnBtnClose();
}

}  // namespace drophop
