/*
 * Celebrates a revealed card and carries its gain to the counter. The number of prize symbols
 * selects the title and the bursts, and the level the icons in each; the gain lands with the last
 * icon, while the popup shows at once. Each card also feeds the counts that pace the interstitial
 * ads. A settlement uses the same flight for its coins and cents.
 */
#include "scratchcard/prizes/effect_manager.h"

#include <fmt/core.h>

#include <algorithm>

#include "foundation/sound/q_audio_manager.h"
#include "player/debug_log_page.h"
#include "player/owed_gains.h"
#include "scratchcard/data_manager.h"
#include "scratchcard/scratch_card_ui_manager.h"
#include "services/q_ad_controller.h"

namespace drophop::ScratchCard {
namespace {

// How a prize is celebrated, by the number of its symbols on the card.
struct Fanfare {
  int firstTitle, lastTitle;  // one of these entries of `iconList`
  int bursts;
  std::array<int, 3> icons;  // in a burst, in the order of `rewardLevel`
};
// Indexed by `prizeCount - FewestPrizeSymbols`, so a paying reward must have 2 to 8 symbols: 6 of
// them take entry 4, with three bursts.
constexpr Fanfare Fanfares[SymbolsPerCard - FewestPrizeSymbols + 1] = {
    {0, 1, 1, {2, 4, 6}},     // 2
    {0, 1, 1, {2, 4, 6}},     // 3
    {0, 1, 2, {6, 8, 10}},    // 4
    {2, 2, 2, {6, 8, 10}},    // 5
    {2, 2, 3, {10, 13, 16}},  // 6
    {3, 3, 3, {10, 13, 16}},  // 7
    {3, 3, 3, {10, 13, 16}},  // 8
};
constexpr float BurstGapSeconds = 0.5f;
constexpr int SettlementIcons = 20;
// A burst's icons are still in the air when the last burst of a prize starts.
constexpr int MostIconsOut = [] {
  // Comes to 48, from three bursts of 16 against 20 for a settlement.
  int most = SettlementIcons;
  for (const Fanfare& fanfare : Fanfares) most = std::max(most, fanfare.bursts * std::ranges::max(fanfare.icons));
  return most;
}();

constexpr int PrizesPerInterstitial = 4, BigPrizesPerInterstitial = 2;
constexpr float InterstitialGapSeconds = 6;
constexpr float ScrollPauseSeconds = 3;

ScratchCardUIManager& Screen() { return *ScratchCardUIManager::ins; }

}  // namespace

void EffectManager::ShowEffect(const Reward& reward, GainInFlight gain) {
  if (reward.Pays()) Q_AudioManager::ins->PlayAudio(AUDIOTYPE::MoreCoins);
  PaceInterstitials(reward);

  Sprite title;
  if (reward.Pays()) {
    const Fanfare& fanfare = Fanfares[reward.prizeCount - FewestPrizeSymbols];
    title = iconList.at(static_cast<size_t>(Random::Int(fanfare.firstTitle, fanfare.lastTitle)));
    StartRoutine(
        Fly(reward.type, fanfare.bursts, fanfare.icons.at(static_cast<size_t>(reward.level)), std::move(gain)));
  }
  maskBg->SetActive(true);
  rewardUI->Show(reward, title);
  for (const Handle<ClipPlayer>& ribbons : sgps) {
    for (Image* ribbon : ribbons->object.GetAllInChildren<Image>()) ribbon->grey = !reward.Pays();
    ribbons->Play(RibbonClip, true);
  }
}

Routine EffectManager::Fly(rewardType type, int breakCount, int flyObjCount, GainInFlight gain) {
  // Grown to their peak with the first prize, rather than a few icons at a time over hours of play.
  for (const Handle<IconPool>& each : poolList) each->Reserve(MostIconsOut);
  IconPool& pool = *poolList.at(static_cast<size_t>(type));
  const Object& counter = *Screen().CounterOf(type).icon;
  // Sends all bursts but the last; three of them leave at 0, 0.5 and 1 second, and only the final
  // one carries the gain.
  for (; breakCount > 1; --breakCount) {
    pool.Scatter(flyObjCount, counter, {});
    co_await Seconds(BurstGapSeconds);
  }
  // Holds its own copy of the gain, since the routine is over before the icons arrive.
  pool.Scatter(flyObjCount, counter, {.lastLands = [gain] { gain.Land(); }});
}

void EffectManager::PaceInterstitials(const Reward& reward) {
  if (reward.Pays()) ++RewardTimes;
  ++(reward.level == rewardLevel::big ? bigRewardTimes : noBigRewardTimes);
  // Four prizes or two big ones make an ad due. While the protection timer runs the counts are
  // kept, so the ad comes with the first card after it.
  const bool isDue = RewardTimes >= PrizesPerInterstitial || bigRewardTimes >= BigPrizesPerInterstitial;
  if (isDue && !intertitialProtectTimer.IsPending()) {
    Q_AdController::Instance->ShowScratchCardInterstitialAd(EnumInterstitial::scratchCard);
    HoldInterstitials(InterstitialGapSeconds);
    bigRewardTimes = noBigRewardTimes = RewardTimes = 0;
  }
  if (DebugLogPage::ins) {
    DebugLogPage::ins->prizeTimesText->text =
        fmt::format("大奖次数:{}\n非大奖次数:{}\n中奖次数:{}", bigRewardTimes, noBigRewardTimes, RewardTimes);
  }
}

void EffectManager::HoldInterstitials(float seconds) {
  intertitialProtectTimer.Cancel();
  // An empty action is enough, as only whether the timer is pending matters. The newest hold
  // replaces the one before, even a longer one.
  intertitialProtectTimer = After(seconds, [] {});
}

void EffectManager::OnBtnContinueClickEvent() {
  Q_AudioManager::ins->PlayAudio(AUDIOTYPE::ButtonClick);
  ClosePopup();
  Screen().freeBtnEvent();
  Screen().curscrollRect->SetEnabled(false);
  scrollRectSwitchTimer = After(ScrollPauseSeconds, [] { Screen().curscrollRect->SetEnabled(true); });
}

void EffectManager::ClosePopup() {
  rewardUI->Hide();
  maskBg->SetActive(false);
}

void EffectManager::SettlementEffect(int coin, int money) {
  Q_AudioManager::ins->PlayAudio(AUDIOTYPE::MoreCoins);
  for (const Reward& share :
       {Reward{.type = rewardType::coin, .num = coin}, {.type = rewardType::money, .num = money}}) {
    // 150 points come to 150 coins and 0 cents, and then no cents fly.
    if (share.num <= 0) continue;
    const GainInFlight::Owed owed = share.type == rewardType::coin ? owed::Coins(share.num) : owed::Cents(share.num);
    // The debt is named now, but the balance rises in the action, when the last icon lands.
    // `share` is captured by value, as the loop's list is gone by then.
    StartRoutine(Fly(share.type, 1, SettlementIcons, GainInFlight(owed, [share] {
                       BalancePref(share.type).Add(share.num);
                       Screen().ShowAddValueNumText(share);
                     })));
  }
}

}  // namespace drophop::ScratchCard
