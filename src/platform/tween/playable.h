#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/tween/tween.h"

namespace drophop {

// What a tween and a sequence share: delay, loops and callbacks around a timeline that can be sought both ways.
class Playable : public Tracked {
 public:
  // Moves to `time` seconds after the start of the delay. Callbacks run on the way forward only. `lap` is how many
  // whole ways an enclosing incremental loop has added.
  void Seek(double time, int lap);
  // Delay and all loops; infinite when endless.
  double TotalDuration() const;
  bool IsDead() const { return isKilled || !target.IsAlive(); }

  Identity target;
  std::string name;
  Ease ease = Ease::OutQuad;
  Curve curve;
  double delay = 0;
  double duration = 0;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  Action onStart, onUpdate, onStep, onComplete;

  // Kept by the player, for those that are not part of a sequence.
  double clock = 0;
  float timeScale = 1;
  bool isPaused = false;
  bool isLocked = false;
  bool isNested = false;
  bool isKilled = false;
  bool isComplete = false;

 protected:
  Playable(const Tracked& target, double duration) : target(target.Id()), duration(duration) {}

  virtual void Begin() {}
  // Shows the moment `time` of one loop.
  virtual void Show(double time, int lap) = 0;
  // Goes back to the start for another loop.
  virtual void Rewind(int /*lap*/) {}

 private:
  void ShowLoop(double time, int lap);
  void Call(const Action& callback) const;

  double position = 0;
  int loop = 0;
  bool hasBegun = false;
};

// Changes one property.
class PropertyTween final : public Playable {
 public:
  // Applies a share of the way: 0 is the start value and 1 the end value, and incremental loops go beyond.
  using Apply = std::function<void(float)>;

  // `begin` reads the start value when the delay is over.
  PropertyTween(const Tracked& target, double duration, std::function<Apply()> begin)
      : Playable(target, duration), begin(std::move(begin)) {}

 private:
  void Begin() override { apply = begin(); }
  void Show(double time, int lap) override;

  std::function<Apply()> begin;
  Apply apply;
};

// Plays tweens, pauses and callbacks on one timeline.
class TweenSequence final : public Playable {
 public:
  explicit TweenSequence(const Tracked& target) : Playable(target, 0) {}

  void Append(std::unique_ptr<Playable> tween) { Insert(duration, std::move(tween)); }
  void Join(std::unique_ptr<Playable> tween) { Insert(lastStart, std::move(tween)); }
  void AppendInterval(double seconds);
  void AppendCallback(Action callback);

 private:
  struct Step {
    double start;
    std::unique_ptr<Playable> tween;
    Action callback;
    bool isCalled = false;
  };

  void Insert(double start, std::unique_ptr<Playable> tween);
  void Show(double time, int lap) override;
  void Rewind(int lap) override;
  void StepBack(double time, int lap);

  std::vector<Step> steps;
  double lastStart = 0;
  double cursor = 0;
};

}  // namespace drophop
