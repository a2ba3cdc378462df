/*
 * Decides when a balance has reached a milestone and reports it to analytics with the time, balls
 * and adverts since the one before. Both checks read the saved balance themselves, so they belong
 * after the change to it. Report then starts the next leg by storing today and clearing the
 * counts.
 */
#include "player/milestones.h"

#include "board/game_manager.h"
#include "player/player_data_manager.h"
#include "services/q_sdk.h"

namespace drophop::milestones {
namespace {

using Player = PlayerDataManager;

// The saved values that measure the way from one milestone to the next.
struct Leg {
  // References to the saved entries themselves, so that Report can both read and reset them. All
  // four must belong to the same milestone.
  const DayDefaultPref& start;
  const PlayerPref<double>& seconds;
  const PlayerPref<int>& balls;
  const PlayerPref<int>& adverts;
};

void Report(std::string_view eventName, int balance, const Leg& leg) {
  // A server date that does not parse throws here, before anything is written.
  const DateTime today = DateTime::Parse(GameManager::ins->GetServerDateTime()).value();
  leg.seconds.Set((today - leg.start.Get()).TotalSeconds());
  Q_SDK::TaEventLog(eventName, {{"from_last_time", leg.seconds.Get()},
                                {"total_num_now", balance},
                                {"total_ball_count", leg.balls.Get()},
                                {"total_ad_count", leg.adverts.Get()}});
  // Reset only after the event has been logged, which still reads the old counts.
  leg.start.Set(today);
  leg.balls.Set(0);
  leg.adverts.Set(0);
}

void Add1wCoinBuryPoint() {
  Report("increase_1w_coin", Player::Coin.Get(),
         {Player::Coin1wTime, Player::CoinFrom_last_time, Player::CoinTotal_ball_count, Player::CoinTotal_ad_count});
}

void AddOneDollarBuryPoint() {
  Report("increase_1_dollar", Player::Money.Get(),
         {Player::DlOneDollarTime, Player::DlFrom_last_time, Player::DlTotal_ball_count, Player::DlTotal_ad_count});
}

}  // namespace

void CheckCoins() {
  if (Player::Coin.Get() % 10'000 == 0) Add1wCoinBuryPoint();
}

void CheckMoney() {
  constexpr int LastFullStep = 8000, FirstThinnedStep = 8050;
  const int money = Player::Money.Get();
  const auto& due = Player::NextShowMoneyBigTipsMoney;

  // A jump from 79.50 to 80.20 passes the 80 dollar mark without landing on it. The next report
  // then waits for 80.50.
  if (money > LastFullStep && money < FirstThinnedStep) due.Set(FirstThinnedStep);
  if (money < due.Get()) return;
  // The next whole dollar: 350 gives 400, and 8060 gives 8100. Exactly 8000 leads to 8050 instead.
  // A gain of several dollars at once makes one report.
  due.Set(money == LastFullStep ? FirstThinnedStep : money / 100 * 100 + 100);
  // Up to 80 dollars the test stops at its left side, so the index advances only for the steps
  // above, of which those with an even index are reported.
  if (money <= LastFullStep || Player::DlAddHalfOneDollarIndex.Add(1) % 2 == 0) AddOneDollarBuryPoint();
}

}  // namespace drophop::milestones
