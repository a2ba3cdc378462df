/*
 * Plays the coin shop's entrance and exit as chains of timed steps on the background, the content
 * and the popup itself, each chain closed with Sequence().
 */
#include "ui/pages/buy_gold_layer.h"

namespace drophop {
namespace {

constexpr Color Clear{0, 0, 0, 0}, Shade{0.12f, 0.12f, 0.12f, 0.75f};
constexpr float OpenDelay = 0.05f, OpenSeconds = 0.3f;
constexpr float ShadeLingers = 0.1f, CloseSeconds = 0.2f, HiddenAfter = 0.5f;
constexpr float StartY = 300;
constexpr Vec2 Drop{0, -260}, Rise{0, 100};

}  // namespace

bool BuyGoldLayer::CustomShow() {
  Create();
  OnShow();
  background->Create().SetColor(Clear);
  background->Delay(OpenDelay);
  background->Color(OpenSeconds, Shade);
  background->Sequence();

  rootNode->Create().SetPositionY(StartY);
  rootNode->SetFade(0);
  rootNode->Delay(OpenDelay);
  // Starting from y 300, the drop of 260 brings the content to rest at y 40.
  rootNode->MoveBy(OpenSeconds, Drop);
  rootNode->Sequence();
  rootNode->Delay(OpenDelay);
  rootNode->Fade(OpenSeconds, 1);
  rootNode->Sequence();
  return true;
}

bool BuyGoldLayer::CustomHide() {
  background->Delay(ShadeLingers);
  background->Fade(CloseSeconds, 0);
  background->Sequence();

  rootNode->MoveBy(CloseSeconds, Rise);
  rootNode->Sequence();
  rootNode->Fade(CloseSeconds, 0);
  rootNode->Sequence();

  // The shade needs 0.1 + 0.2 = 0.3 seconds to go and the content 0.2, so both have finished when
  // Destroy() runs at 0.5.
  Delay(HiddenAfter);
  Finish([this] { Destroy(); });
  Sequence();
  return true;
}

}  // namespace drophop
