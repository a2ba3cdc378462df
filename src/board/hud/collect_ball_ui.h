#pragma once

#include "platform/tween/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace drophop {

// The collector bar. It counts the white balls that miss the holes, and its button fires them again as a jet: free the
// first time, after that for a video.
class CollectBallUI : public Component {
 public:
  CollectBallUI() { ins = this; }

  static inline Handle<CollectBallUI> ins;
  static constexpr int maxCountInventory = 50;

  Handle<Button> fireBtn;
  Handle<Image> fireBtnImg;
  // Gives way to the spinner.
  Handle<Object> fireBtnLabel;
  // The button's picture while it waits for a video, and otherwise.
  Sprite emptyBtnSpr, normalBtnSpr;
  Handle<Image> processBar;
  Handle<Text> processText;
  Handle<Object> loadingImage;
  Handle<Object> GuideHand;

  int CollectBallCount() const { return collectBallCount; }
  // Counts one ball.
  void ChangeProcessBar();
  void SwitchFireBtn(bool isOpen) { fireBtn->interactable = isOpen; }

 private:
  void Start() override;
  void UpdateUI();

  void FireBtnEvent();
  void AdJudge();
  void AdComplete();
  void SetLoading(bool isLoading);

  void ShowGuide();
  void CloseGuideHand();
  // Replaces the button's running pulse with a single one.
  Tween PulseFireBtn();

  int collectBallCount = 0;
  Timer guideHandTimer;
  Tween fireBtnSeq;
};

}  // namespace drophop
