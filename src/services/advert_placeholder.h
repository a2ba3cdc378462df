#pragma once

#include "platform/standins/advert_service.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace drophop {

// What covers the screen in place of an advert. The game and its tweens stand still meanwhile, so all that moves here
// follows the advert's own time.
class AdvertPlaceholder : public Component {
 public:
  Handle<Object> screen;
  Handle<Text> title, hint, countdown;
  Handle<Image> progress;
  // They bounce, one after the other.
  std::vector<Handle<Object>> balls;

  void Open(AdvertKind kind);
  void Play(float seconds);
  void Close() { screen->SetActive(false); }
};

}  // namespace drophop
