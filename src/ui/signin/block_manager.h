#pragma once

#include <array>

#include "platform/ui/text.h"
#include "ui/signin/sign_config.h"

namespace drophop {

// One tile of the multiplier strip.
struct SignRandomBlock {
  Handle<Text> desText;
  float ratio = 0;
};

// The strip of multipliers, and the cursor that runs along it.
class BlockManager : public Component {
 public:
  // In the strip's own units.
  static constexpr float SweepEnd = 520;
  static constexpr float TilePitch = 174;
  static constexpr float TileX(int index) { return TilePitch * static_cast<float>(index) - 437; }

  std::array<SignRandomBlock, SignConfig::TileCount> signRandomBlocks;
  Handle<Object> Cursor;
  // Called with the winning tile when the cursor has come to rest on it.
  Handlers<int> onStop;

  // Lays the day's multipliers out, with the prize at a random place.
  void Init(const SignConfig& day);
  // The first tile that shows the prize; 0 when none does.
  int GetRewardBlockIndex() const;
  float PrizeRatio() const { return signRandomBlocks[static_cast<size_t>(GetRewardBlockIndex())].ratio; }
  // Sweeps to and fro, and ends as the cursor sets off for the winning tile.
  Routine CurSorScroll();

 private:
  float wantedRatio = 0;
};

}  // namespace drophop
