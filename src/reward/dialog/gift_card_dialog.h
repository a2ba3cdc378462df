#pragma once

#include <string_view>

#include "foundation/dialog/base_dialog.h"
#include "platform/scene/scene_local.h"

namespace drophop {

class GiftCardUI;
class RankingListUI;
class SubmitConfigUI;
class SubmitSuccessUI;
class SubmitUI;
class TipsUI;
class WarningUI;

// The cash-out dialog: it routes between its panels. Every opening makes a fresh copy, so nothing of a closed one
// survives but what it has stored.
class GiftCardDialog : public BaseDialog {
 public:
  // Where copies are made, and from what: the template of the build variant.
  struct Source {
    // Active only while it holds a dialog.
    Handle<Object> canvas;
    Template recipe;
  };
  static inline SceneLocal<Source> source;
  // The open dialog.
  static inline Handle<GiftCardDialog> ins;

  Handle<GiftCardUI> cardUI;
  Handle<SubmitUI> submitUI;
  Handle<SubmitConfigUI> configUI;
  Handle<SubmitSuccessUI> successUI;
  Handle<WarningUI> warningUI;
  Handle<RankingListUI> rankingListUI;
  Handle<TipsUI> tipsUI;

  // Opens on the panel at which the player left off. Does nothing while a dialog is open.
  static void ShowCardDetailDialog();
  // Asks for a reward card, which replaces an open dialog. A module id of 0 or less means the main module.
  static void ShowCardDialog(Action GetBonusCallback, int viceModelId);
  // Shows a message on the open dialog's toast; dropped while none is open.
  static void ShowTips(std::string_view message, int hideTime);

  void Close() override;
  void ShowSubmitUI();
  // Brings the card panel and the ranking panel in line with the social login.
  void RefreshFBLoginState();

 private:
  void Awake() override;
  void OnDestroy() override { source->canvas->SetActive(bool(ins)); }
  static GiftCardDialog& Open();
  void ShowConfirmation();
  void ShowSubmitSuccessUI();
  void ShowWarningUI();
  Action Closer() {
    return [this] { Close(); };
  }
};

}  // namespace drophop
