#pragma once

#include "platform/scene/object.h"
#include "powerball/drum_tables.h"

namespace drophop {

// An obstacle in the drum. During a draw, a ball that strikes it above the mask line pays a cent or some coins.
class BlColorBallBlock : public Component {
 public:
  static constexpr std::string_view BallTag = "BlColorBall";

  // Each block keeps its own copies, because a table remembers the row of the last hit.
  BlColorBallBlock(ThresholdTable<BlColorBallHitProbability> probabilities, ThresholdTable<int> coins)
      : blColorBallHitProbability(std::move(probabilities)), blColorBallHitCoinConfig(std::move(coins)) {}

  Handle<Object> mask;
  // Particle systems, which take the colour of what was paid.
  Template hitFxPref;

  void OnCollisionEnter(const Contact& contact) override;

 private:
  void ShowPayout(Vec2 point, bool isMoney);

  ThresholdTable<BlColorBallHitProbability> blColorBallHitProbability;
  ThresholdTable<int> blColorBallHitCoinConfig;
};

}  // namespace drophop
