#pragma once

#include "platform/ui/button.h"
#include "platform/ui/canvas.h"

namespace drophop {

// Asks for a rating in the store. It fades in when its object, which carries a canvas group, is activated; nothing in
// the game does that at present.
class AppraiseUI : public Component {
 public:
  Handle<Button> Btn_Go, Btn_Close;

 private:
  void Awake() override;
  void OnEnable() override;
  void OnGo();
  void OnClose();
};

}  // namespace drophop
