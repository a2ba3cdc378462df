#pragma once

#include "platform/scene/object.h"

namespace drophop {

// The board's input surface: a press drops a ball, and holding it drops more while the stock lasts.
class EventTest : public Component {
 private:
  void Start() override;
  void Update() override;
  void OnClickDown(Object& go);
  void OnClickUp(Object& /*go*/) { isUp = true; }

  bool isUp = true;
  // Seconds of holding towards the next drop. What is left of one hold counts towards the next.
  float timer = 0;
};

}  // namespace drophop
