/*
 * Picks the slots and the prize of a spin from a table of stages keyed by money. The constructor
 * checks the table so that later picks cannot come up empty. For each spin the highest stage
 * reached supplies the entries, while the stage of the present balance decides whether a big prize
 * is still open. Both records, of big prizes given and of stages marked, are read whole, changed
 * and written back under the stages' keys.
 */
#include "redeem/turnplate/turnplate_odds.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "foundation/helpers/q_mathf.h"
#include "player/player_data_manager.h"

namespace drophop::Turnplate {
namespace {

using Player = PlayerDataManager;
using enum TurnplateRewardType;
using enum TurnplateRewardSize;
using Slots = std::vector<const TurnplateRewardConfig*>;

constexpr std::string_view VisitedKey = "TurnplateMoneyStageConfig";
constexpr std::string_view GivenKey = "CurMoneyStageBigRewardConfig";

// The result points into the given stage, so it is valid only while that vector lives and stays
// unchanged.
template <class Wanted>
Slots Select(const std::vector<TurnplateRewardConfig>& stage, Wanted isWanted) {
  Slots selected;
  for (const TurnplateRewardConfig& slot : stage) {
    if (isWanted(slot)) selected.push_back(&slot);
  }
  return selected;
}

Slots Bigs(const std::vector<TurnplateRewardConfig>& stage, TurnplateRewardType type) {
  return Select(stage, [type](const auto& slot) { return slot.size == Big && slot.type == type; });
}

Slots Shown(const std::vector<TurnplateRewardConfig>& stage) {
  return Select(stage, [](const auto& slot) { return slot.size != Small; });
}

std::vector<TurnplateRewardConfig> ReadStage(const Table& row) {
  const std::vector<TurnplateRewardConfig> stage = row.List([](const Table& slot) {
    return TurnplateRewardConfig{slot["type"].Enum<TurnplateRewardType>(), slot["addQty"].Int(0),
                                 slot["size"].Enum<TurnplateRewardSize>()};
  });
  // One slot is left free for the Small entry that each spin adds: 5 + 1 = 6.
  row.Require(Shown(stage).size() == SlotCount - 1, "must hold exactly five entries that are not Small");
  // GetCurTurnplateRewardConfig takes the front of these lists without testing them for emptiness.
  for (const TurnplateRewardType type : {AddCoin, AddMoney, AddBall}) {
    row.Require(!Bigs(stage, type).empty(), fmt::format("must hold a Big entry of type {}", NameOf(type)));
  }
  // Relies on the order of the enum: AddBall and Star come last, and IsAllowed bars neither. So a
  // small prize can be picked even when money and coins are both barred.
  const auto isNeverBarred = [](const auto& slot) { return slot.size == Small && slot.type >= AddBall; };
  row.Require(!Select(stage, isNeverBarred).empty(), "must hold a Small entry of type AddBall or Star");
  return stage;
}

// Asking also bars money for good, once the balance has been seen above its cap.
bool IsAllowed(TurnplateRewardType type) {
  // A balance of exactly 9500 does not trip the bar, 9501 does. Coins have no such memory: they
  // are allowed again once the balance is back at the clamp or below.
  if (Player::Money.Get() > TurnplateOdds::moneyClamp) Player::IsTrigger95Money.Set(true);
  if (type == AddMoney) return !Player::IsTrigger95Money.Get();
  return type != AddCoin || Player::Coin.Get() <= TurnplateOdds::coinClamp;
}

// The next allowed kind in the stored order; balls always are.
TurnplateRewardType NextBigType() {
  // The index also moves past barred kinds, so the next big spin goes on after the kind given now.
  // With the order 0, 1, 2 and index 4, the first try is 4 % 3 = 1, money; if that is barred,
  // balls follow and the index ends at 6.
  const std::vector<int> order = Player::TurnplateBigPrizeOrder.Get();
  const auto first = static_cast<unsigned>(Player::TurnplateBigPrizeIndex.Get());
  for (size_t pass = 0; pass < order.size(); ++pass) {
    const auto type = static_cast<TurnplateRewardType>(order[(first + pass) % order.size()]);
    Player::TurnplateBigPrizeIndex.Add(1);
    if (IsAllowed(type)) return type;
  }
  return AddBall;
}

}  // namespace

TurnplateOdds::TurnplateOdds(const Table& table) : stages(table, ReadStage) {
  std::optional<int> before;
  for (const Table& stage : table.Members()) {
    const int key = stage.WholeKey();
    // An empty optional compares less than any number, so the first key passes. Equal keys fail.
    stage.Require(std::exchange(before, key) < key, "the keys must be in ascending order");
  }
}

// Walks the table and not the stored object, so the result has one value per stage in table order,
// whatever was stored.
template <class Value>
std::vector<Value> TurnplateOdds::ReadStages(std::string_view key) const {
  const auto& entries = stages.Entries();
  const auto read = [&entries](const Json& stored) {
    std::vector<Value> values;
    for (const auto& entry : entries) values.push_back(stored.value(std::to_string(entry.key), Value{}));
    return values;
  };
  return JsonPref(key).Get<std::vector<Value>>(read).value_or(std::vector<Value>(entries.size()));
}

template <class Value>
void TurnplateOdds::WriteStages(std::string_view key, const std::vector<Value>& values) const {
  Json stored = Json::object();
  // The conversion matters for bool: std::vector<bool> yields a proxy and not a real bool.
  // Building the object anew also drops keys that the table no longer has.
  for (size_t i = 0; i < values.size(); ++i) stored[std::to_string(stages.Entries()[i].key)] = Value(values[i]);
  JsonPref(key).Set(stored);
}

TurnplateOdds::Layout TurnplateOdds::GetCurTurnplateRewardConfig(bool isBigReward) {
  const Stage& stage = CurrentStage();
  std::vector<Given> given = ReadStages<Given>(GivenKey);
  Given& flags = given[BalanceStage()];

  // The wheel has one slot for a small prize; on a big spin that one is only for show.
  const bool isBig = isBigReward && std::ranges::count(flags, false) > 0;
  const Slots smalls =
      Select(stage, [isBig](const auto& slot) { return slot.size == Small && (isBig || IsAllowed(slot.type)); });
  const TurnplateRewardConfig* filler = Random::Pick(smalls);
  // NextBigType moves the stored index, so it must be called only for a big prize that is really
  // paid.
  const TurnplateRewardConfig* prize = isBig ? Bigs(stage, NextBigType()).front() : filler;
  if (isBig) flags[static_cast<size_t>(prize->type)] = true;
  WriteStages(GivenKey, given);
  SetCurMoneyPrizeState();

  Slots shown = Shown(stage);
  shown.push_back(filler);
  Q_Mathf::ListRandom(shown);
  Layout layout;
  for (size_t i = 0; i < SlotCount; ++i) {
    layout.slots[i] = *shown[i];
    // Compares addresses, not contents, as two slots may hold equal entries. The prize is always
    // among them: a Big one is in Shown, a small one is the filler.
    if (shown[i] == prize) layout.rewardSlotIndex = i;
  }
  return layout;
}

// The wheel never goes back to a lower stage than the highest that it has reached.
const TurnplateOdds::Stage& TurnplateOdds::CurrentStage() {
  const int money = Player::Money.Get();
  const int highest = Player::TurnplateMaxUseMoney.Get();
  // With keys 0 and 1000, a balance of 1500 stores 1000. If the balance then drops to 300, the
  // lookup uses max(300, 1000) and stays on the upper stage.
  const auto& [key, stage] = stages.EntryFor(std::max(money, highest));
  if (money >= highest || key < highest) Player::TurnplateMaxUseMoney.Set(key);
  return stage;
}

size_t TurnplateOdds::BalanceStage() const {
  const auto* entry = stages.Find(Player::Money.Get());
  return entry ? static_cast<size_t>(entry - stages.Entries().data()) : stages.Entries().size() - 1;
}

void TurnplateOdds::SetCurMoneyPrizeState() const {
  std::vector<bool> visited = ReadStages<bool>(VisitedKey);
  if (stages.Find(Player::Money.Get())) {
    // Marks the first unmarked stage from the present one upwards. At stage 0 with true, true,
    // false, that is the third.
    const auto next = std::find(visited.begin() + static_cast<ptrdiff_t>(BalanceStage()), visited.end(), false);
    if (next != visited.end()) *next = true;
  }
  WriteStages(VisitedKey, visited);
}

}  // namespace drophop::Turnplate
