#pragma once

#include "platform/ui/image.h"

namespace drophop {

// Bursts copies of an icon apart, holds them a moment and gathers them at a target. One effect at a time.
class UICurrencyCollect : public Component {
 public:
  // What is copied, and where the copies gather unless they are sent elsewhere.
  Handle<Image> icon;
  int minIcon = 6;
  int maxIcon = 12;
  // The amount from which there are `maxIcon` copies.
  int maxCurrency = 100;
  // The radius of the burst, in canvas units.
  float range = 220;
  float timeToBoom = 0.4f;
  float timeToStop = 0.15f;
  float timeToCollect = 0.45f;
  // The canvas point of the burst; this object's position when it starts.
  Vec2 startPos;

  void BoombToCollectCurrency(int count) { BoombToCollectCurrency(count, icon->object.WorldPosition()); }
  void BoombToCollectCurrency(int count, Vec2 to);
  void StopAni();
  bool IsPlaying() const { return ani.IsRunning(); }

  Sprite GetSprite() const { return icon->sprite; }
  void SetSprite(Sprite sprite) { icon->sprite = sprite; }

 private:
  void Start() override { startPos = object.WorldPosition(); }
  void OnDisable() override { StopAni(); }
  Routine BurstAndCollect(int iconCount, Vec2 to);

  RoutineHandle ani;
  Handle<Object> parentOfCurrency;
};

}  // namespace drophop
