#pragma once

#include "foundation/nodes/button.h"
#include "platform/tween/clip_player.h"
#include "ui/normal_popup.h"

namespace drophop {

// The gift for a new player, which is granted when the popup is closed.
class WelcomeUI : public NormalPopup {
 public:
  // Cents.
  static constexpr int FirstBigGiftMoneyNum = 1666;
  static constexpr auto AppearClip = "chapin02_appear";
  static constexpr auto StandbyClip = "chapin02_standby";
  static constexpr auto DisappearClip = "chapin02_disappear";

  static inline Handle<WelcomeUI> ins;

  Handle<ClipPlayer> skeleton;
  Handle<Vrex::Entities::Button> btnClose;

  void OnBtnClose();

 private:
  void OnStart() override { ins = this; }
  bool CustomShow() override;
  void OnClipEnd(const std::string& clip);
};

}  // namespace drophop
