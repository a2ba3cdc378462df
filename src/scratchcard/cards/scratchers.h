#pragma once

#include "platform/render/paint_mask.h"
#include "platform/render/particle_system.h"
#include "platform/scene/object.h"
#include "platform/ui/pointer_target.h"

namespace drophop::ScratchCard {

// A card's foil. Drags paint it away, and reveal the card once enough of it is gone. They may begin
// anywhere on its object, which reaches beyond the foil.
class Scratchers : public Component, public PointerTarget {
 public:
  // Mask pixels to sixteen units of the foil.
  enum class BrushResolutionRatio { _1x = 1, _2x = 2, _4x = 4, _8x = 8, _16x = 16 };

  // The foil itself.
  Handle<MaskedImage> paintCanvas;
  // A child of the foil that sheds flakes under the pointer.
  Handle<ParticleSystem> flakes;
  // The brush's diameter, in hundredths of the foil's width.
  float paintBrushSize = 20;
  double openPercentage = 0.65;
  BrushResolutionRatio ratio = BrushResolutionRatio::_8x;
  bool isCanScrapeCard = false;

  // Makes the foil whole again.
  void Reset();
  // One stamp at a canvas point; none outside the foil.
  void Paint(Vec2 point);
  // The scratched share, from one mask pixel in a hundred.
  double GetScratchersProgress() const;
  // The foil has come off, and the card has paid.
  bool IsFinished() const { return isFinished; }

 private:
  bool TakesDrags() const override { return true; }
  // From the press: a fast pointer is far from it by the time that it counts as a drag.
  void OnBeginDrag(const PointerEvent& event) override { currentPoint = event.pressPosition; }
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent&) override;
  void OnDisable() override;

  // Stamps from where the stroke has reached up to a canvas point.
  void LerpPaint(Vec2 lastPoint);
  void RevealIfScratched();

  Vec2 currentPoint{0, 0};
  // Ticks of dragging since the last measurement.
  int dragTicks = 0;
  bool isFinished = false;
};

}  // namespace drophop::ScratchCard
