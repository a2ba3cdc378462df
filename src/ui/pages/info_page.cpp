/*
 * Gives the info pages their close button and tap report, and rewinds scrolling pages as they
 * open.
 */
#include "ui/pages/info_page.h"

#include "foundation/sound/q_audio_manager.h"
#include "services/q_sdk.h"

namespace drophop {

void InfoPage::OnBtnClose() {
  Tapped("btnClose");
  Hide();
}

void InfoPage::Tapped(std::string_view buttonId) const {
  // sceneName is only a view, so the text passed to the constructor must outlive the page, as a
  // string literal does.
  Q_SDK::ButtonTap(buttonId, sceneName);
  Q_AudioManager::ins->PlayAudio(AUDIOTYPE::ButtonClick);
}

bool ScrollingPage::CustomShow() {
  InfoPage::CustomShow();
  content->ScrollTo(0);
  return true;
}

}  // namespace drophop
