// The half of `DataManager` that decides what a card pays.
#include "platform/core/log.h"
#include "player/debug_log_page.h"
#include "scratchcard/data_manager.h"

namespace drophop::ScratchCard {
namespace {

using Store = DataManager;

// The streaks that earn a prize, a middle or big amount, and a big one.
constexpr int EmptyStreak = 3, SmallStreak = 2, NotBigStreak = 6;

// From a balance upwards, so many in ten of the prizes of its kind come out empty. Highest first.
struct Damping {
  rewardType type;
  int balance;
  int emptyInTen;
};
constexpr Damping Dampings[] = {{rewardType::coin, 4'500'000, 10},
                                {rewardType::coin, 4'300'000, 9},
                                {rewardType::coin, 4'000'000, 7},
                                {rewardType::coin, 3'500'000, 5},
                                {rewardType::money, 9950, 10}};

// The first row reached decides, hence the order: at 4,350,000 coins the 4,300,000 row applies,
// and a roll of 0 to 8 out of 0 to 9 empties the prize. At 10 in ten no roll escapes.
bool IsDamped(rewardType drawn) {
  for (const auto& [type, balance, emptyInTen] : Dampings) {
    if (type == drawn && BalancePref(type).Get() >= balance) return Random::Int(0, 9) < emptyInTen;
  }
  return false;
}

// Whether a guarantee was due; it is used up.
bool Redeem(const BoolPref& guarantee) {
  if (!guarantee.Get()) return false;
  guarantee.Set(false);
  return true;
}

template <class Row>
const Row& CurrentRow(ThresholdTable<Row>& table, std::string_view logName) {
  const auto& [key, row] = table.EntryFor(Store::CurMoney.Get());
  Log::Error("{}【{}】", logName, key);
  return row;
}

// Relies on the order of the row: the big list first and the small one last. A big guarantee takes
// the first list outright; a middle or big one removes the last and draws among the rest by
// weight. With both held, the big one is used and the other waits for a later paying card.
const AmountRow::value_type& DrawAmountList(std::span<const AmountRow::value_type> lists) {
  if (Redeem(Store::IsForcibleBigPrize)) return lists.front();
  if (Redeem(Store::IsForcibleMBPrize)) lists = lists.first(lists.size() - 1);
  return Q_Mathf::GetRandNum(lists, &AmountRow::value_type::second);
}

// The weight of a list also tells its level, by exact comparison, so the tables and these
// constants have to change together. An unknown weight has no level, and `RandomReward` then
// leaves the streaks alone.
std::optional<rewardLevel> LevelOf(double weight) {
  if (weight == BigWeight) return rewardLevel::big;
  if (weight == MiddleWeight) return rewardLevel::middle;
  if (weight == SmallWeight) return rewardLevel::small;
  return std::nullopt;
}

// A small prize sets the empty streak to 0 and adds 1 to the other two; an empty card adds 1 to
// the empty and not-big streaks and ends the small one.
void CountStreaks(const Reward& reward) {
  const auto count = [](const IntPref& streak, bool goesOn) { goesOn ? void(streak.Add(1)) : streak.Set(0); };
  count(Store::ContinuousEmptyTimes, !reward.Pays());
  count(Store::ContinuousSmallPrizeTimes, reward.Pays() && reward.level == rewardLevel::small);
  count(Store::ContinuousNotBigPrizeTimes, !reward.Pays() || reward.level != rewardLevel::big);
}

// A streak that runs on past its length earns nothing more.
void GrantGuarantees() {
  if (Store::ContinuousEmptyTimes.Get() == EmptyStreak) Store::IsForciblePrize.Set(true);
  if (Store::ContinuousSmallPrizeTimes.Get() == SmallStreak) Store::IsForcibleMBPrize.Set(true);
  if (Store::ContinuousNotBigPrizeTimes.Get() == NotBigStreak) Store::IsForcibleBigPrize.Set(true);
}

}  // namespace

LimitConfig DataManager::LimitInForce() {
  // The stored row wins even when the balance has changed since, so the caps hold still while the
  // sums build up against them.
  if (const auto stored = MaxConfig.Get(); stored && IsMaxConfig.Get()) return *stored;

  if (!tables.litmitCoinfigDic.Find(CurMoney.Get())) Log::Error("当前的钱在上限数值配置表中不存在，使用最后一个");
  const LimitConfig& row = CurrentRow(tables.litmitCoinfigDic, "当前上限表");
  MaxConfig.Set(row);
  IsMaxConfig.Set(true);
  // `Init` compares the balance with this at the next launch.
  MaxConfigMoney.Set(row.money);
  if (DebugLogPage::ins) DebugLogPage::ins->ShowLimits(row);
  return row;
}

bool DataManager::IsGetPrize() {
  const LimitConfig limit = LimitInForce();
  std::vector<rewardType> capped;
  if (PrizeCoin.Get() >= limit.coin) capped.push_back(rewardType::coin);
  if (PrizeMoney.Get() >= limit.money) capped.push_back(rewardType::money);
  if (PrizePoint.Get() >= limit.point) capped.push_back(rewardType::point);

  // Cleared before any return, as `GetReward` reads it next and would otherwise repeat the last
  // card's kind.
  curRewardType = rewardType::empty;
  constexpr size_t PayingKinds = 3;
  // Leaves before the guarantee is redeemed, so that it is kept for a later card.
  if (capped.size() == PayingKinds) return false;

  std::vector<RewardProbabilityConfig> kinds = CurrentRow(tables.rewardProbabilityCoinfigDic, "当前奖励概率表");
  if (Redeem(IsForciblePrize)) {
    // A guaranteed prize may go beyond a cap.
    kinds.erase(kinds.begin());
  } else {
    std::erase_if(kinds, [&](const auto& kind) { return std::ranges::count(capped, kind.type) > 0; });
  }
  const rewardType drawn = Q_Mathf::GetRandNum(kinds, &RewardProbabilityConfig::probability).type;
  if (!IsDamped(drawn)) curRewardType = drawn;
  return curRewardType != rewardType::empty;
}

const Reward& DataManager::GetReward() {
  switch (curRewardType) {
    case rewardType::coin: return RandomReward(&tables.coinConfigDic);
    case rewardType::money: return RandomReward(&tables.moneyConfigDic);
    case rewardType::point: return RandomReward(&tables.pointConfigDic);
    case rewardType::empty: break;
  }
  return RandomReward(nullptr);
}

const Reward& DataManager::RandomReward(AmountTable* table) {
  Reward* reward = nullptr;
  if (table) {
    const auto& [amounts, weight] = DrawAmountList(CurrentRow(*table, "当前概率表"));
    reward = &PickReward(Random::Pick(amounts));
    if (const auto level = LevelOf(weight)) {
      // Written into the record in `RewardList` itself, which the caller gets by reference.
      reward->level = *level;
      CountStreaks(*reward);
    }
  } else {
    reward = &PickReward(std::nullopt);
    CountStreaks(*reward);
  }
  GrantGuarantees();
  return *reward;
}

// One of the records of the current kind, of that amount when one is given.
Reward& DataManager::PickReward(std::optional<int> num) {
  std::vector<Reward*> matches;
  for (Reward& reward : tables.RewardList) {
    if (reward.type == curRewardType && (!num || reward.num == *num)) matches.push_back(&reward);
  }
  // Every amount in the tables needs at least one record of its kind, or there is nothing to pick
  // from.
  return *Random::Pick(matches);
}

std::vector<Reward> DataManager::GetPropList(const Reward& prizeReward) const {
  std::vector<const Reward*> pool;
  for (const Reward& reward : tables.RewardList) {
    // Told apart by address, so callers must pass the very reference that `GetReward` returned,
    // not a copy.
    if (&reward != &prizeReward) pool.push_back(&reward);
  }
  std::vector<Reward> symbols(prizeReward.Pays() ? static_cast<size_t>(prizeReward.prizeCount) : 0, prizeReward);
  // A prize of 3 symbols leaves 5 places, each for an icon not yet on the card. Rejected records
  // leave the pool, so the loop ends as long as the pool has enough different icons; an empty card
  // needs 8.
  while (symbols.size() < SymbolsPerCard) {
    const Reward* candidate = Random::Pick(pool);
    if (std::ranges::count(symbols, candidate->icon, &Reward::icon) > 0) {
      std::erase(pool, candidate);
    } else {
      symbols.push_back(*candidate);
    }
  }
  return Q_Mathf::ListRandom(symbols);
}

}  // namespace drophop::ScratchCard
