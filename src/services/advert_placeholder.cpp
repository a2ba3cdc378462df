#include "services/advert_placeholder.h"

#include <cmath>

namespace drophop {
namespace {

constexpr float BounceSeconds = 0.75f;
constexpr float BounceHeight = 230;
constexpr float BallLagSeconds = 0.12f;

}  // namespace

void AdvertPlaceholder::Open(AdvertKind kind) {
  const bool isVideo = kind == AdvertKind::Video;
  title->text = isVideo ? "Rewarded Video" : "Short Break";
  hint->text = isVideo ? "Watch to the end to get your reward" : "The game goes on in a moment";
  screen->SetActive(true);
  Play(0);
}

void AdvertPlaceholder::Play(float seconds) {
  // Rounding up keeps the countdown at 1 until the time is fully over.
  countdown->text = std::to_string(static_cast<int>(std::ceil(AdvertService::AdvertSeconds - seconds)));
  progress->fillAmount = seconds / AdvertService::AdvertSeconds;
  for (size_t i = 0; i < balls.size(); ++i) {
    const float phase = std::fmod((seconds + BallLagSeconds * static_cast<float>(i)) / BounceSeconds, 1.f);
    // The curve 4p(1 - p) is 0 at both ends of a bounce and 1 in the middle. At 0.375 seconds the
    // first ball has phase 0.5 and height 230, while the second, 0.12 seconds ahead, has phase
    // 0.66 and a height of about 206.
    balls[i]->position.y = BounceHeight * 4 * phase * (1 - phase);
  }
}

}  // namespace drophop
