#pragma once

#include "foundation/nodes/button.h"
#include "ui/normal_popup.h"

namespace drophop {

class ClipPlayer;

// Why the angel came; analytics know the members by name.
enum class AngelTriggerType { OnHook, CloseBuyBallUI };

// The idle angel. Closing it is what earns its reward; `AngelMgr` hides it once the interstitial is over.
class AngelUI : public NormalPopup {
 public:
  static constexpr const char* AppearClip = "chapin01_appear";
  static constexpr const char* StandbyClip = "chapin01_Standby";
  static constexpr const char* DisappearClip = "chapin01_disappear";

  Handle<Vrex::Entities::Button> btnClose;
  // The angel herself, who can be tapped too.
  Handle<Button> btnBack;
  // Shown only with the debug overlay.
  Handle<Text> txtDesc;
  Handle<ClipPlayer> skeleton;

  void Show(AngelTriggerType trigger);
  void OnBtnClose();

 private:
  bool CustomShow() override;
  bool CustomHide() override;

  void OnAnimCompletes(const std::string& clip);
  void SetControlsEnabled(bool enabled);

  AngelTriggerType type = AngelTriggerType::OnHook;
};

}  // namespace drophop
