/*
 * Turns drags into stamps on a mask and pays the card once enough foil is gone. A stroke starts
 * from the press point, stamps its way to each new pointer position, and is measured now and then
 * and again when it ends. Measuring leads to the reveal, which the finished flag limits to once
 * per `Reset`.
 */
#include "scratchcard/cards/scratchers.h"

#include <algorithm>

#include "platform/scene/time.h"
#include "scratchcard/cards/card_manager.h"
#include "scratchcard/scratch_card_ui_manager.h"

namespace drophop::ScratchCard {
namespace {

constexpr float StampInterval = 20;  // canvas units
constexpr int SampleStep = 10;       // mask pixels
constexpr double MeasureSeconds = 0.2;

}  // namespace

void Scratchers::Reset() {
  // At `_8x` the divisor is 16 / 8 = 2, so a foil of 600 by 400 units gets a mask of 300 by 200
  // pixels.
  const int divisor = static_cast<int>(BrushResolutionRatio::_16x) / static_cast<int>(ratio);
  paintCanvas->mask.Reset(PixelSize(paintCanvas->object.LocalRect().Size()) / divisor);
  paintCanvas->color.a = 1;
  isFinished = false;
}

void Scratchers::OnDisable() {
  isCanScrapeCard = false;
  // An empty mask measures as 0, so `Reset` has to run before the card can be scratched and
  // revealed again.
  paintCanvas->mask.Reset({0, 0});
}

void Scratchers::OnDrag(const PointerEvent& event) {
  if (!isCanScrapeCard || isFinished) return;
  CardManager& cards = *CardManager::ins;
  if (std::exchange(cards.CurUseCard().isCanUse, false)) {
    ScratchCardUIManager::ins->CardStartSetting();
    cards.CloseHand();
  }
  LerpPaint(event.position);

  if (++dragTicks <= Time::TicksFor(MeasureSeconds)) return;
  dragTicks = 0;
  RevealIfScratched();
}

// A quick hand can clear the foil between two measurements, and would then be left with a bare card that pays nothing.
void Scratchers::OnEndDrag(const PointerEvent&) {
  flakes->Stop();
  if (isCanScrapeCard) RevealIfScratched();
}

void Scratchers::LerpPaint(Vec2 lastPoint) {
  Paint(lastPoint);
  const float distance = glm::distance(currentPoint, lastPoint);
  // A move of 50 units is stamped at 50 above, then at 20 and 40 here; without these a fast drag
  // would leave gaps.
  for (float along = StampInterval; along < distance; along += StampInterval) {
    Paint(glm::mix(currentPoint, lastPoint, along / distance));
  }
  currentPoint = lastPoint;

  flakes->object.position = paintCanvas->object.ToLocal(lastPoint);
  paintCanvas->object.LocalRect().Contains(flakes->object.position) ? flakes->Play() : flakes->Stop();
}

void Scratchers::Paint(Vec2 point) {
  const Rect foil = paintCanvas->object.LocalRect();
  const Vec2 local = paintCanvas->object.ToLocal(point);
  if (!foil.Contains(local)) return;
  PaintMask& mask = paintCanvas->mask;
  // With the default size of 20, a mask 300 pixels wide gets a stamp 60 across, so a radius of 30.
  const float diameter = static_cast<float>(mask.Size().x) * std::clamp(paintBrushSize, 1.f, 99.f) / 100;
  mask.Stamp((local - foil.min) / foil.Size(), diameter / 2);
}

double Scratchers::GetScratchersProgress() const {
  const PaintMask& mask = paintCanvas->mask;
  int samples = 0, scratched = 0;
  for (int y = 0; y < mask.Size().y; y += SampleStep) {
    for (int x = 0; x < mask.Size().x; x += SampleStep) {
      ++samples;
      scratched += mask.At(x, y) != 0;
    }
  }
  return samples == 0 ? 0 : static_cast<double>(scratched) / samples;
}

void Scratchers::RevealIfScratched() {
  // The share must exceed the limit: of 600 samples, 390 are exactly 0.65 and not enough, while
  // 391 are.
  if (isFinished || GetScratchersProgress() <= openPercentage) return;
  isFinished = true;
  paintCanvas->color.a = 0;
  flakes->Stop();
  CardManager::ins->canvasGroup->blocksRaycasts = false;
  CardManager::ins->CurUseCard().GetReward();
  ScratchCardUIManager::ins->CardEndSetting();
}

}  // namespace drophop::ScratchCard
