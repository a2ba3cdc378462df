#pragma once

#include <string>

#include "platform/tween/clip_player.h"
#include "ui/normal_popup.h"

namespace drophop {

// A popup that plays one animation, and closes at its end.
class ClipPopup : public NormalPopup {
 public:
  Handle<ClipPlayer> skeleton;

 protected:
  bool CustomShow() override;
  virtual std::string ClipName() const = 0;
  virtual void OnClipEnd() = 0;

 private:
  void OnComplete(const std::string&) { OnClipEnd(); }
};

// Hides a switch of views, which its caller makes while the screen is covered.
class TransitionPopup : public ClipPopup {
 public:
  // Seconds after the opening.
  static constexpr float CoveredAt = 3;

  // On a popup that is playing already, it only replaces the end action.
  void ShowOnce(Action endAction = {});

 private:
  void OnClipEnd() override;

  Action spineEndAction;
};

// From the board to the powerball game.
class Pin2Vimbo : public TransitionPopup {
  std::string ClipName() const override { return "zhuanchang_01"; }
};

// And back.
class Vimbo2Pin : public TransitionPopup {
  std::string ClipName() const override { return "zhuanchang_02"; }
};

// Celebrates a big gain.
class MoneyBig : public ClipPopup {
 public:
  // Type 0 is money, any other coins.
  void Show(int gainType, Action onHidden);

 private:
  std::string ClipName() const override { return type == 0 ? "big_meiyuan" : "big_jinbi"; }
  void OnClipEnd() override { Hide(hideAction); }

  int type = 0;
};

}  // namespace drophop
