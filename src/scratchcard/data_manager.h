#pragma once

#include "platform/scene/object.h"
#include "scratchcard/activity_prefs.h"
#include "scratchcard/tables.h"

namespace drophop::ScratchCard {

// The scratch-card activity's saved state, its tables, today's tasks and the prize engine. Saved games depend on the
// keys, misspellings included.
class DataManager : public Component {
 public:
  static constexpr int dailyUseCardMaxTimes = 80;
  static constexpr int curMaxRemainingTime = 2;
  static constexpr int EveryPeriodDefaultTimes = 2;
  // One cash exchange: the uses that it buys, and its price in cents.
  static constexpr int MoneyGetFreeTimes = 2, MoneyGetFreeTimesPrice = 50;
  static constexpr int BarrageMaxCount = 15;
  static inline const DateTime firstPeriodStartSeverTime{2020, 11, 25}, firstPeriodEndSeverTime{2020, 11, 28};

  // Balances and card uses.
  static inline BalancePref CurCoin{rewardType::coin};
  static inline BalancePref CurMoney{rewardType::money};
  static inline IntPref CurPoint{"CurPoint"};
  static inline UsesPref TodayRemainingUseTimes{"TodayRemainingUseTimes", dailyUseCardMaxTimes};
  static inline UsesPref CurRemainingUseTime{"CurRemainingUseTime", curMaxRemainingTime};
  static inline TaskListPref TodayTaskConfig{"TodayTaskConfig"};

  // The limit row, and what has been paid against its caps.
  static inline LimitPref MaxConfig{"MaxConfig"};
  static inline BoolPref IsMaxConfig{"IsMaxConfig"};
  static inline IntPref MaxConfigMoney{"MaxConfigKey"};
  static inline IntPref PrizeCoin{"PrizeCoin"};
  static inline IntPref PrizeMoney{"PrizeMoney"};
  static inline IntPref PrizePoint{"PrizePoint"};

  // Streaks, and the guarantees that they have earned.
  static inline IntPref ContinuousEmptyTimes{"ContinuousEmptyTimes"};
  static inline IntPref ContinuousSmallPrizeTimes{"ContinuousSmallPrizeTimes"};
  static inline IntPref ContinuousNotBigPrizeTimes{"ContinuousNotBigPrizeTimes"};
  static inline BoolPref IsForciblePrize{"IsForciblePrize"};
  static inline BoolPref IsForcibleMBPrize{"IsForcibleMBPrize"};
  static inline BoolPref IsForcibleBigPrize{"IsForcibleBigPrize"};

  // Days and periods.
  static inline TextPref CurSeverTime{"CurSeverTime"};
  static inline DateTimePref LastOnlineDate{"LastOnlineDate", firstPeriodStartSeverTime};
  static inline DateTimePref CurPeriodStartServerTime{"CurPeriodStartServerTime", firstPeriodStartSeverTime};
  static inline DateTimePref CurPeriodEndSeverTime{"CurPeriodEndSeverTime", firstPeriodEndSeverTime};
  static inline BoolPref IsUpdateActivityDate{"IsUpdateActivityDate"};
  static inline BoolPref IsSettlementNow{"IsSettlementNow", true};  // the lock-out is running
  static inline BoolPref IsSettlementReward{"IsSettlementReward"};  // no settlement is due

  static inline BoolPref IsShowCardEnter{"IsShowCardEnter"};  // the entrance has been unlocked
  static inline BoolPref IsFirstEnterScratchCard{"IsFirstEnterScratchCard", true};

  // Analytics. The first four are never reset, whatever their names say.
  static inline IntPref EnterScratchCardTimes{"EnterScratchCardTimes"};
  static inline IntPref TodayClickFreeBtnTimes{"TodayClickFreeBtnTimes"};
  static inline IntPref TodayMoenyExchangeCardTimes{"TodayMoenyExchangeCardTimes"};
  static inline IntPref CurPeriodExchangeCardCostMoney{"CurPeriodExchangeCardCostMoney"};  // cents
  static inline IntPref TodayAdExchangeCardTimes{"TodayAdExchangeCardTimes"};
  static inline IntPref CurPeriodAdTimes{"CurPeriodAdTimes"};
  static inline IntPref CurPeriodUseCardTimes{"CurPeriodUseCardTimes"};
  static inline IntPref CurPeriodAdGetCardTimes{"CurPeriodAdGetCardTimes"};
  static inline IntPref CurPeriodMoenyGetCardTimes{"CurPeriodMoenyGetCardTimes"};
  static inline IntPref AllPeriodCumulativeUseCardTimes{"AllPeriodCumulativeUseCardTimes"};
  static inline IntPref AllPeriodCumulativeAdGetCardTimes{"AllPeriodCumulativeAdGetCardTimes"};
  static inline IntPref AllPeriodCumulativeMoneyGetCardTimes{"AllPeriodCumulativeMoneyGetCardTimes"};

  static inline Handle<DataManager> ins;

  explicit DataManager(Tables tables) : tables(std::move(tables)) { ins = this; }

  // The day of the period, from 1; 0 until the clock has run.
  int CurDayIndex = 0;

  static int TodayUsedTimes() { return dailyUseCardMaxTimes - TodayRemainingUseTimes.Get(); }

  TaskList& GetTodayTaskConfig() { return todayTaskConfig; }
  void SavaTodayTaskConfig() const { TodayTaskConfig.Set(todayTaskConfig); }
  // Prices today's tasks by the player's cents and their completions, and stores them.
  void UpdateCurTaskConfig();
  void ResetTaskTimes();

  // The prize engine. A card calls these three in turn: whether it pays, what it pays, and the symbols that it shows.
  bool IsGetPrize();
  const Reward& GetReward();
  std::vector<Reward> GetPropList(const Reward& prizeReward) const;

 private:
  void Awake() override { Init(); }
  void Init();

  LimitConfig LimitInForce();
  // The table is null for an empty card.
  const Reward& RandomReward(AmountTable* table);
  Reward& PickReward(std::optional<int> num);

  Tables tables;
  TaskList todayTaskConfig;
  // The kind drawn for the card that is being filled.
  rewardType curRewardType = rewardType::empty;
};

}  // namespace drophop::ScratchCard
