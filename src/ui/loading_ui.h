#pragma once

#include "foundation/nodes/page.h"

namespace drophop {

// Covers the game while it starts. Much of the board waits for it to close: see `UIManager::IsLoadingClosed`.
class LoadingUI : public Vrex::Screens::Screen {
 public:
  Handle<Vrex::Node> img_value;
  Handle<Text> txt_v;
  // May hold "[GameName]" and "[Platform]".
  Handle<Text> txt_i;

  // Fills the bar in that many seconds, then closes.
  void SetProgressFull(float dua);
  void SetProgress(float percent);
  // Only the first call of a run counts.
  void Close();

 private:
  void OnCreate() override;

  bool isCloseLoading = false;
};

}  // namespace drophop
