/*
 * Describes for analytics what the video of a reward key grants. The key is looked up in a fixed
 * table, and `CountOf` then takes the amount from the row or from the live game object that the
 * row names. An unknown key gives no result, while a known key whose amount is unavailable gives a
 * blank description. `Q_AdController::GetRwardType` relies on that difference: it keeps its last
 * description in the first case and replaces it in the second.
 */
#include "services/reward_types.h"

#include "board/hud/collect_ball_ui.h"
#include "redeem/turnplate/turnplate_manager.h"

namespace drophop {
namespace {

// Where an amount comes from.
enum class Amount { Fixed, CollectedBalls, WheelPrize };

// `count` is used only with `Amount::Fixed`. In the other rows its 0 is a placeholder that is
// never reported.
struct Row {
  std::string_view key;
  const char* description;
  const char* kind;
  int count = 0;
  Amount amount = Amount::Fixed;
};

// The analytics reports know these texts exactly as they stand.
constexpr Row Rows[] = {
    {"IconGetBall", "点击折叠图标后,看ad给30个球", "IconGetBall", 30},
    {"Fullfill", "空白和灰色方块 都替换为金币＆美元（比例或者全部）", "coin&dollar", 0},
    {"ZerOruz", "掉下来10个弹力巨大的球", "bigBall", 0},
    {"BigBomb", "摧毁所有障碍物，所有金币和美元同时获得收益", "destoryAll", 0},
    {"Unstoppable", "所有障碍物都变更为金币, 且不出现灰色方块（持续时间30s)", "allCoin", 30},
    {"Rewardx2", "双倍奖励（包括金币和美元，持续时间60s)", "doubleReward", 60},
    {"SlowDown", "绕圈的slots移动速度减慢50%", "slotSpeedDown", 50},
    {"SpinNow", "转动老虎机并百分百中奖", "getReward", 100},
    {"OneMoreSlots", "更多次旋转老虎机", "slotMachineChance", 1},
    {"SureToWinUI", "转动一次老虎机必定中奖", "sureToWin", 1},
    {"Add5MoneyObs", "增加5个美元障碍物", "addMoneyObstacle", 5},
    {"Add10MoneyObs", "增加10个美元障碍物", "addMoneyObstacle", 10},
    {"screenAddBall", "点击屏幕增加球到库存", "ballCount", 30},
    {"btnAddBall", "点击右上角按钮增加球到库存 ", "ballCount", 30},
    {"powerballScene", "获得一次powerball机会", "powerballChance", 1},
    {"SignUI", "获得一次签到抽奖机会", "signGift", 1},
    {"ScartchCardUI", "看广告给3次刮刮卡", "ScartchCard", 3},
    {"PipeJetBall", "看广告底部水管喷球", "pipeJetBall", 0, Amount::CollectedBalls},
    {"TurnplateEnter", "入口大转盘给奖励", "turnplate", 0, Amount::WheelPrize},
    {"TurnplateTryAgain", "再次大转盘给奖励", "turnplate", 0, Amount::WheelPrize},
};

std::optional<int> CountOf(const Row& row) {
  // May be empty, since the wheel need not exist when a reward is described. Both it and its prize
  // are checked before the quantity is read.
  const auto wheel = Turnplate::TurnplateManager::ins;
  switch (row.amount) {
    // Without the UI the count is a real 0, so the description keeps its texts. A missing wheel
    // prize blanks them instead.
    case Amount::CollectedBalls: return CollectBallUI::ins ? CollectBallUI::ins->CollectBallCount() : 0;
    case Amount::WheelPrize:
      return wheel && wheel->prizeContent ? std::optional(wheel->prizeContent->addQty) : std::nullopt;
    default: return row.count;
  }
}

}  // namespace

std::optional<Q_AdController::RewardType> DescribeReward(std::string_view rewardKey) {
  for (const Row& row : Rows) {
    // Keys are compared exactly, and the first match decides. "SpinNow" gives its two texts and
    // the count 100.
    if (row.key != rewardKey) continue;
    const std::optional<int> count = CountOf(row);
    return count ? Q_AdController::RewardType{row.description, row.kind, *count} : Q_AdController::RewardType{};
  }
  return std::nullopt;
}

}  // namespace drophop
