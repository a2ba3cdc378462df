/*
 * Names the entries of the saved game, with their keys and the values they start from. The entries
 * are static, so the whole program shares them and no object of the class is needed. Some take a
 * function in place of a constant: it supplies a day, or makes a value on first use and stores it.
 * The class only stores: none of its own functions clears the counters of a day or checks a
 * balance, which is left to the callers.
 */
#pragma once

#include "player/player_prefs.h"

namespace drophop {

// The player's saved state: `PlayerDataManager::Ball.Get()`, `.Set(30)`, `.Add(1)`. Writing raises no event. Saved
// games depend on the keys, misspellings included.
class PlayerDataManager {
 public:
  // Five different white numbers in drawing order, then the red one.
  using Ticket = std::array<int, 6>;

  // Today, "yyyy-MM-dd", by the server's clock once that is known.
  static std::string ServerDay();

 private:
  // The day by PropertyManager, or the saved ServerTimeDay while there is no such manager. These
  // functions stand above the entries because the initialiser of a static member can use only
  // names that are already declared.
  static std::string StoredServerDay();
  // Returns the day stored under the key, and stores today first if there is none, so that the
  // entry keeps the first day it was asked for.
  static std::string ReadFirstDay(std::string_view key);
  // Draws the limit once, in cents, and stores it; later calls return the stored one.
  static int ReadLimitMoney(std::string_view key);
  // Returns the stored ticket if it has six numbers in range, or else draws a new one and stores
  // it.
  static Ticket ReadTicket(std::string_view key);
  // Returns the stored order if it has three numbers from 0 to 2, or else shuffles a new one and
  // stores it.
  static std::vector<int> ReadBigPrizeOrder(std::string_view key);

 public:
  // Balances.
  static inline PlayerPref<int> Coin{"Coin"};
  // 8050 stands for 80.50 dollars. Whole cents keep the sums exact, and the milestones compare
  // against such values.
  static inline MoneyPref Money{"Money"};  // cents
  // A new game starts with 30 balls.
  static inline PlayerPref<int> Ball{"Ball", 30};
  // Differs from player to player: drawn between 98.50 and 99.49 dollars the first time and then
  // fixed.
  static inline CreatedPref<int> LimitMoney{"LimitMoney", ReadLimitMoney};  // cents

  // Days and player type.
  static inline PlayerPref<bool> NewPlayer{"NewPlayer", true};
  static inline PlayerPref<bool> isGetFirstBigGift{"isGetFirstBigGift"};
  // StoredServerDay falls back to this entry, so it must not itself take its value from that
  // function.
  static inline PlayerPref<std::string> ServerTimeDay{"ServerTimeDay"};          // "yyyy-MM-dd"
  // Takes its day from StoredServerDay, not from ServerDay as the entries for analytics do.
  static inline DayDefaultPref LastLoginTime{"LastLoginTime", StoredServerDay};  // day of the last daily reset
  // Besides the key it names a line of the debug overlay, as the other MirroredPref entries do.
  // The overlay is optional, so the saved value is the one to rely on.
  static inline MirroredPref<int> LoginDays{"LoginDays", OverlayLine::LoginDay};
  // Starts at 1, so the first day already counts.
  static inline PlayerPref<int> ConsecutiveLoginDay{"ConsecutiveLoginDay", 1};
  static inline PerDayPref SameDayOpenTimes{"SameDayOpenTimes"};
  // Holds a day without a time, in spite of its name, because ReadFirstDay stores what ServerDay
  // returns.
  static inline CreatedPref<std::string> RegisterDateTime{"RegisterDateTime", ReadFirstDay};
  // Made in the same way as the entry above but under its own key, so the two days can differ if
  // they are first asked for on different days.
  static inline CreatedPref<std::string> FirstLoginTime{"FirstLoginTime", ReadFirstDay};
  // A `DateTime` text, empty once the offline reward is paid.
  static inline PlayerPref<std::string> PauseTime{"PauseTime"};
  // Takes its day from ServerDay, which asks the GameManager or, before there is one, the device.
  static inline DayDefaultPref LastRegisterPushTime{"LastRegisterPushTime", ServerDay};
  static inline MirroredPref<std::string> CurUserType{"CurUserType", OverlayLine::TypeAB};  // "TypeA", "TypeB" or empty
  static inline PlayerPref<int> PlanBTimes{"PlanBTimes"};
  static inline PlayerPref<int> PlanACanUseTimes{"PlanACanUseTimes", 3};
  // Starts at 3 like its counterpart for plan A, but is stored and used up separately.
  static inline PlayerPref<int> PlanBCanUseTimes{"PlanBCanUseTimes", 3};
  static inline PlayerPref<int> TodayOnlineTime{"TodayOnlineTime"};
  // In seconds. The cheat panel divides by 60 to show minutes and multiplies again when it saves.
  static inline PlayerPref<int> TodayClockOnlineTime{"TodayClockOnlineTime"};

  // Daily sign-in.
  static inline PlayerPref<bool> IsFirstSign{"IsUseDailySign", true};
  static inline PlayerPref<int> SignDays{"SignDays"};
  static inline PlayerPref<bool> IsTodaySign{"IsTodaySign"};

  // Cash-out and its hints.
  static inline PlayerPref<bool> Applied_Money{"Applied_Money"};
  static inline PlayerPref<bool> Applied_Coin{"Applied_Coin"};
  static inline PlayerPref<int> MoneyCashOutTipProcess{"MoneyCashOutTipProcess"};
  static inline PlayerPref<int> CoinCashOutTipProcess{"CoinCashOutTipProcess"};
  static inline PlayerPref<int> PowerBallCashOutTipProcess{"PowerBallCashOutTipProcess"};
  static inline PlayerPref<int> TodayShowCashOutTipTimes{"TodayShowCashOutTipTimes"};
  // A number, not a flag, in spite of how its name reads.
  static inline PlayerPref<int> ShowSmallCashOutTip{"ShowSmallCashOutTip"};
  static inline PlayerPref<bool> isShowSignCoinCashOutTip{"isShowSignCoinCashOutTip"};

  // The board.
  static inline PlayerPref<int> MainGameGuideProgress{"MainGameGuideProgress"};
  static inline PlayerPref<int> TodayUseBallCount{"TodayUseBallCount"};
  static inline PlayerPref<int> CumulativeUseBallCount{"CumulativeUseBallCount"};
  static inline PlayerPref<int> DropBallCount{"DropBallCount"};  // since the last start-up report
  static inline PlayerPref<int> TodayClickFireBtnTimes{"TodayClickFireBtnTimes"};
  // Starts true, so a saved game without this key counts as not having used the button yet.
  static inline PlayerPref<bool> IsFirstUseFireBtn{"IsFirstUseFireBtn", true};
  static inline PlayerPref<bool> IsFirstShowFireGuide{"IsFirstShowFireGuide", true};
  static inline MirroredPref<int> TodaySpecialWaterPipeUseTimes{"TodaySpecialWaterPipeUseTimes", OverlayLine::Hole};
  static inline PlayerPref<int> TodaySpecialHoleTriggerTimes{"TodaySpecialHoleTriggerTimes"};
  static inline PlayerPref<int> TodayBottomHoleRefreshTimes{"TodayBottomHoleRefreshTimes"};
  static inline PlayerPref<int> TypeBBottomHoleCumulativeTimes{"TypeBBottomHoleCumulativeTimes"};
  static inline PlayerPref<int> TypeBottomHoleTodayTimes{"TypeBottomHoleTodayTimes"};
  // Index of the next idle reward.
  static inline PlayerPref<int> OnHookAngelInterstitialTimes{"OnHookAngelInterstitialTimes"};
  static inline PlayerPref<int> AngelInterstitialCumulativeCount{"AngelInterstitialCumulativeCount"};
  static inline PlayerPref<int> TodayAngelInterstitialShowTimes{"TodayAngelInterstitialShowTimes"};

  // Slot machine.
  static inline PlayerPref<bool> IsFirstUseSlotMachine{"IsFirstUseSlotMachine", true};
  static inline PlayerPref<int> RunSlotMachineTimes{"RunSlotMachineTimes"};
  // Since the start slot last caught one.
  static inline PlayerPref<int> SlotMachineCostBallCount{"SlotMachineCostBallCount"};
  static inline PlayerPref<int> SlotMachineBigRewardTimes{"SlotMachineBigRewardTimes"};
  static inline PlayerPref<int> ShowScorePageTimes{"ShowScorePageTimes"};
  static inline PlayerPref<int> TodaySlotManchineInterstitialCount{"TodaySlotManchineInterstitialCount"};
  static inline PlayerPref<int> TypeANoAdSlotMachineCumulativeTimes{"TypeANoAdSlotMachineCumulativeTimes"};
  static inline PlayerPref<int> TypeANoAdSlotMachineTodayTimes{"TypeANoAdSlotMachineTodayTimes"};
  static inline PlayerPref<int> TypeASlotMachineCumulativeTimes{"TypeASlotMachineCumulativeTimes"};
  static inline PlayerPref<int> TypeASlotMachineTodayTimes{"TypeASlotMachineTodayTimes"};
  static inline PlayerPref<int> TypeBSlotMachineCumulativeTimes{"TypeBSlotMachineCumulativeTimes"};
  static inline PlayerPref<int> TypeBSlotMachineTodayTimes{"TypeBSlotMachineTodayTimes"};

  // Ball shop and offers.
  static inline PlayerPref<int> AddFreeBallsTimes{"AddFreeBallsTimes"};
  static inline PlayerPref<std::string> AddFreeBallsDateTime{"AddFreeBallsDateTime"};  // the day of that count
  static inline PlayerPref<int> FreeballClickFreeTimes{"FreeballClickFreeTimes"};
  static inline PlayerPref<int> ShowFreeballAdUITimes{"ShowFreeballAdUITimes"};
  // Starts at 6 and holds what is left, whereas most counters around it hold what has been used.
  static inline PlayerPref<int> NoAdGetBallCount{"NoAdGetBallCount", 6};  // grants left today
  static inline MirroredPref<int> TodayUsedExchangeBallTimes{"TodayUsedExchangeBallTimes", OverlayLine::MoneyBuyBall};
  static inline PlayerPref<int> TodayBuyBallUIFoldTimes{"TodayBuyBallUIFoldTimes"};
  static inline MirroredPref<int> TodayNoIntetstitialGetBallTimes{"TodayNoIntetstitialGetBallTimes",
                                                                  OverlayLine::Give10Ball};
  // The key spells the word differently from its overlay line. The key must stay, or saved counts
  // would be lost.
  static inline MirroredPref<int> BuyBallAngleTimes{"BuyBallAngleTimes", OverlayLine::BuyBallAngel};
  static inline PlayerPref<int> BuyBallOpenPageTimes{"BuyBallOpenPageTimes"};
  static inline PlayerPref<int> MoneyBuyBallIndex{"MoneyBuyBallIndex"};
  static inline PlayerPref<int> Show60BallAdTimes{"Show60BallAdTimes"};
  static inline PlayerPref<int> CumulativeUse60BallAdTimes{"CumulativeUse60BallAdTimes"};
  static inline PlayerPref<int> TodayShowBuy45BallTimes{"TodayShowBuy45BallTimes"};

  // Powerball.
  static inline CreatedPref<Ticket> BlColorBallWinNum{"BlColorBall_WinNum", ReadTicket};
  // How many numbers of the ticket have been matched so far. Crediting an owed powerball match
  // raises it by one, up to the length of the ticket. The key has a capital O in "BlCOlorBall",
  // unlike that of the ticket above.
  static inline PlayerPref<int> BlColorBallProgress{"BlCOlorBall_Progress"};
  // Shares the capital O of the key above; "correcting" it would make saved games start again from
  // the default.
  static inline PlayerPref<int> BlColorBallRunTimes{"BlCOlorBall_RunTimes"};
  static inline PlayerPref<int> BlColorBallGuideProgress{"BlColorBallGuideProgress"};
  // A `DateTime` text, empty while a free play is due.
  static inline PlayerPref<std::string> BlColorBallCd{"BlColorBallCd"};
  static inline PlayerPref<int> BlColorBallAdFreeTimes{"BlColorBallAdFreeTimes"};
  // The day of that count.
  static inline PlayerPref<std::string> BlColorBallAdFreeDateTime{"BlColorBallAdFreeDateTime"};
  static inline PlayerPref<int> BlColorBallGameViewClickAdFreeTimes{"BlColorBallGameViewClickAdFreeTimes"};
  // Starts at 3 instead of 0.
  static inline PlayerPref<int> TodayPowerballBarrageRefreshTimes{"TodayPowerballBarrageRefreshTimes", 3};
  // Takes its day from StoredServerDay, so it can fall back on the saved server day before the
  // PropertyManager exists.
  static inline DayDefaultPref NextPowerballBarrageRefreshTime{"NextPowerballBarrageRefreshTime", StoredServerDay};
  static inline PlayerPref<bool> IsFirstShowPowerballBarrage{"IsFirstShowPowerballBarrage", true};

  // Prize wheel.
  static inline PlayerPref<int> TodayTurnplateUseTimes{"TodayTurnplateUseTimes"};
  static inline PlayerPref<int> CumulativeUseTurnplateTimes{"CumulativeUseTurnplateTimes"};
  static inline PlayerPref<bool> IsTrigger95Money{"IsTrigger95Money"};
  // The numbers 0, 1 and 2 in an order that is shuffled once for this player and then kept.
  static inline CreatedPref<std::vector<int>> TurnplateBigPrizeOrder{"TurnplateBigPrizeOrder", ReadBigPrizeOrder};
  static inline PlayerPref<int> TurnplateBigPrizeIndex{"TurnplateBigPrizeIndex"};
  static inline PlayerPref<int> TurnplateMaxUseMoney{"TurnplateMaxUseMoney"};  // cents

  // Analytics: since the last powerball number (Pb), dollar (Dl) and 10,000 coins (Coin).
  static inline DayDefaultPref UnlockLastPowerballTime{"UnlockLastPowerballTime", ServerDay};
  // A double, as the differences between two DateTime values are.
  static inline PlayerPref<double> PbFrom_last_time{"PbFrom_last_time"};  // seconds
  static inline PlayerPref<int> PbFrom_last_num{"PbFrom_last_num"};
  static inline PlayerPref<double> PbFrom_last_day_count{"PbFrom_last_day_count"};
  static inline PlayerPref<int> PbFrom_powerballADS_count{"PbFrom_powerballADS_count"};
  // The balance from which CheckMoney reports next. It starts at one dollar and moves on to the
  // following whole dollar, so 350 sets it to 400, while exactly 8000 sets it to 8050.
  static inline PlayerPref<int> NextShowMoneyBigTipsMoney{"NextShowMoneyBigTipsMoney", 100};  // cents
  // Written by the milestone report just before the event is sent, as the time from
  // DlOneDollarTime to today. It describes the leg that has ended, not the one under way.
  static inline PlayerPref<double> DlFrom_last_time{"DlFrom_last_time"};                      // seconds
  // Set back to 0 after the dollar milestone has been reported, so it holds the balls of the
  // current leg only.
  static inline PlayerPref<int> DlTotal_ball_count{"DlTotal_ball_count"};
  // Set back to 0 together with the ball count above.
  static inline PlayerPref<int> DlTotal_ad_count{"DlTotal_ad_count"};
  // The day of the last reported dollar, from which the next leg is timed. Until a first report
  // has stored one, the day comes from ServerDay.
  static inline DayDefaultPref DlOneDollarTime{"DlOneDollarTime", ServerDay};
  // Advances at the steps above 80 dollars only, and picks every second one of them for a report.
  static inline PlayerPref<int> DlAddHalfOneDollarIndex{"DlAddHalfOneDollarIndex"};
  // The counterpart of DlFrom_last_time for the milestone of 10,000 coins, measured from
  // Coin1wTime.
  static inline PlayerPref<double> CoinFrom_last_time{"CoinFrom_last_time"};  // seconds
  // Cleared with the advert count below once a coin milestone has been reported. The dollar
  // milestone has counts of its own, so the two do not disturb each other.
  static inline PlayerPref<int> CoinTotal_ball_count{"CoinTotal_ball_count"};
  static inline PlayerPref<int> CoinTotal_ad_count{"CoinTotal_ad_count"};
  // The day of the last coin report, replaced by today each time one is sent.
  static inline DayDefaultPref Coin1wTime{"Coin1wTime", ServerDay};

  // Analytics: seconds played.
  static inline PlayerPref<float> CoinRedeemTime{"CoinRedeemTime"};
  static inline PlayerPref<float> DollarRedeemTime{"DollarRedeemTime"};
  static inline PlayerPref<float> PowerBallRedeemTime{"PowerBallRedeemTime"};
  // Whole seconds from here on, whereas the three entries above keep fractions.
  static inline PlayerPref<int> CumulativeZeroruzDuration{"CumulativeZeroruzDuration"};
  static inline PlayerPref<int> CumulativePowerballDuration{"CumulativePowerballDuration"};
  static inline PlayerPref<int> CumulativeScratchCardDuration{"CumulativeScratchCardDuration"};

  // Analytics: gains and progress.
  static inline PlayerPref<int> TodayGetBigMoneyTimes{"TodayGetBigMoneyTimes"};
  static inline PlayerPref<int> TodayGetBallTimes{"TodayGetBallTimes"};
  static inline PlayerPref<int> TodayGetBigCoinTimes{"TodayGetBigCoinTimes"};
  static inline BracketsPref ProcessTrack_CanDotMoney{"ProcessTrack_CanDotMoney", 5};  // dollars
  static inline BracketsPref ProcessTrack_CanDotCoin{"ProcessTrack_CanDotCoin", 250'000};
  static inline PlayerPref<int> ProcessTrack_RoundMoney{"ProcessTrack_RoundMoney"};  // cents
  static inline PlayerPref<int> RvCompleteTimes{"RvCompleteTimes"};
  static inline PlayerPref<bool> IsUpload38MoneyAfPoint{"IsUpload38MoneyAfPoint"};
  static inline PlayerPref<bool> IsUpload65MoneyAfPoint{"IsUpload65MoneyAfPoint"};
  static inline PlayerPref<bool> IsUpload85MoneyAfPoint{"IsUpload85MoneyAfPoint"};
  static inline PlayerPref<bool> IsGetFbReturnData{"IsGetFbReturnData"};

  // Kept for older saved games; nothing reads them.
  static inline PlayerPref<std::string> Spins_Time{"Spins_Time"};
  static inline PlayerPref<int> Spins_CheckInTimes{"Spins_CheckInTimes"};
  static inline PlayerPref<bool> Spins_CanCheckIn{"Spins_CanCheckIn", true};
  static inline PlayerPref<int> TodayClockTimes{"TodayClockTimes"};
  static inline PlayerPref<bool> TodayIsResetBuyBallTimes{"TodayIsResetBuyBallTimes"};
  static inline PlayerPref<int> ClockPointerLastTimePoint{"ClockPointerLastTimePoint"};
  static inline PlayerPref<int> PlayClockAudioIndex{"PlayClockAudioIndex"};
  static inline PlayerPref<int> LastMoneyStageIndex{"LastMoneyStageIndex"};
  static inline PlayerPref<bool> IsShowedTurnplateEnterTip{"IsShowedTurnplateEnterTip"};
};

}  // namespace drophop
