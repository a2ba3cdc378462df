#include "ui/signin/block_manager.h"

#include "foundation/helpers/list_tools.h"
#include "foundation/helpers/numbers.h"
#include "platform/tween/tween.h"

namespace drophop {

void BlockManager::Init(const SignConfig& day) {
  wantedRatio = day.rewardRatio.front();
  std::vector<float> ratios = day.rewardRatio;
  BTools::ListMove(ratios, 0, static_cast<int>(Random::Index(ratios.size())));
  for (size_t i = 0; i < signRandomBlocks.size(); ++i) {
    signRandomBlocks[i].ratio = ratios[i];
    signRandomBlocks[i].desText->text = "X" + ShortestText(ratios[i]);
  }
}

int BlockManager::GetRewardBlockIndex() const {
  const auto found = std::ranges::find(signRandomBlocks, wantedRatio, &SignRandomBlock::ratio);
  return found == signRandomBlocks.end() ? 0 : static_cast<int>(found - signRandomBlocks.begin());
}

Routine BlockManager::CurSorScroll() {
  const Tween sweeps =
      tween::Sequence(*Cursor)
          .Append(tween::MoveX(*Cursor, -SweepEnd, 0.5f).SetEase(Ease::Linear))
          .Append(tween::MoveX(*Cursor, SweepEnd, 1).SetEase(Ease::Linear).SetLoops(3, LoopType::Yoyo));
  co_await sweeps.Ended();

  const int winner = GetRewardBlockIndex();
  // As fast as the sweeps: the whole strip in a second.
  const float seconds = (static_cast<float>(SignConfig::TileCount - winner) - 0.5f) / SignConfig::TileCount;
  tween::MoveX(*Cursor, TileX(winner), seconds).SetEase(Ease::Linear).OnComplete([this, winner] { onStop(winner); });
}

}  // namespace drophop
