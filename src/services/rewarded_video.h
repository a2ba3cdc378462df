#pragma once

#include <string>

#include "platform/core/handlers.h"
#include "platform/scene/component.h"

namespace drophop {

// A rewarded video, as a page asks for it. Any action may be left out; all are dropped with the owner.
//
//   StartLoadingSetting();
//   RewardedVideo{.from = "SignPage", .fromScene = "SignUI",
//                 .onReady = [this] { EndLoadingSetting(); }, .onNoVideo = [this] { EndLoadingSetting(); },
//                 .onComplete = [this] { AdComplete(); }}.WaitAndShow(*this, *loadingImage);
struct RewardedVideo {
  std::string from;       // the placement
  std::string fromScene;  // the reward key

  // The wait ends in one of these two.
  Action onReady;  // runs just before the video is asked for
  Action onNoVideo;

  // A video that was asked for ends in one of these two, once.
  Action onComplete;  // grants the reward
  Action onError;     // it could not be shown, or was closed early

  // Asks for the video now. An owner has one handler pair at a time: this replaces an earlier one.
  void Show(const Component& owner) const;

  // Shows the spinner and turns it for up to six steps of half a second. After the first step that finds a video, or
  // after the last, the spinner is reset and hidden. Killing the spinner's tweens ends the wait without a word.
  void WaitAndShow(const Component& owner, Object& spinner) const;
};

}  // namespace drophop
