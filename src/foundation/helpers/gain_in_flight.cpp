#include "foundation/helpers/gain_in_flight.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "foundation/helpers/singleton.h"
#include "platform/core/error.h"
#include "platform/core/log.h"
#include "platform/storage/prefs.h"

namespace drophop {
namespace {

struct OwedEntry {
  std::string kind;
  int amount;
};

// [["Coin", 2000], ["Money", 100]]: what the saved game is owed, oldest first.
const JsonPref SavedOwed{"GainsInFlight", PrefSpace::Player};

std::vector<OwedEntry> ReadSavedOwed() {
  const auto read = [](const Json& list) {
    std::vector<OwedEntry> entries;
    for (const Json& entry : list) entries.push_back({entry.at(0).get<std::string>(), entry.at(1).get<int>()});
    return entries;
  };
  return SavedOwed.Get<std::vector<OwedEntry>>(read).value_or(std::vector<OwedEntry>{});
}

}  // namespace

// The credits that are still owed, oldest first, and those of them that the saved game holds.
class GainInFlight::Ledger : public Tracked, public Singleton<Ledger> {
 public:
  Ledger() { Scene::Current().onQuit.Add(this, &Ledger::SettleAll); }

  uint64_t Enter(Action credit, std::optional<Owed> owed) {
    const uint64_t entry = ++lastEntry;
    pending.emplace(entry, std::move(credit));
    if (owed && !owed->kind.empty()) {
      owing.emplace(entry, OwedEntry{std::string(owed->kind), owed->amount});
      Save();
    }
    return entry;
  }

  bool Owes(uint64_t entry) const { return pending.contains(entry); }

  // The entry is struck off first, so that a credit cannot come round to itself. A credit that sends another gain on
  // its way saves it in the same commit.
  void Settle(uint64_t entry) {
    const auto struck = pending.extract(entry);
    if (!struck) return;
    if (owing.erase(entry) > 0) Save();
    struck.mapped()();
  }

  void Redeem(std::span<const Redemption> redemptions) {
    std::vector<OwedEntry> unknown;
    for (const OwedEntry& entry : std::exchange(Inherited(), {})) {
      const auto found = std::ranges::find(redemptions, entry.kind, &Redemption::kind);
      if (found == redemptions.end()) {
        Log::Error("a gain of kind {} stays owed: nothing redeems it", entry.kind);
        unknown.push_back(entry);
        continue;
      }
      Log::Info("a gain left in flight is credited: {} {}", entry.amount, entry.kind);
      found->credit(entry.amount);
    }
    Inherited() = std::move(unknown);
    Save();
  }

 private:
  // Read when first needed, so that a gain that is never saved never touches the saved game.
  std::vector<OwedEntry>& Inherited() {
    if (!inherited) inherited = ReadSavedOwed();
    return *inherited;
  }

  void Save() {
    if (Inherited().empty() && owing.empty()) return SavedOwed.Delete();
    Json list = Json::array();
    for (const OwedEntry& entry : Inherited()) list.push_back({entry.kind, entry.amount});
    for (const auto& [id, entry] : owing) list.push_back({entry.kind, entry.amount});
    SavedOwed.Set(list);
  }

  // A quit in order credits everything, so that nothing stays owed.
  void SettleAll() {
    while (!pending.empty()) Guarded([this] { Settle(pending.begin()->first); });
  }

  std::map<uint64_t, Action> pending;
  std::map<uint64_t, OwedEntry> owing;
  // What an earlier run left owed and has not been redeemed yet.
  std::optional<std::vector<OwedEntry>> inherited;
  uint64_t lastEntry = 0;
};

struct GainInFlight::Claim {
  // Whatever is dropping the last copy is in no state to run game code, hence the next tick.
  ~Claim() {
    if (IsOpen()) Scene::Post(*ledger, [ledger = ledger, entry = entry] { ledger->Settle(entry); });
  }

  bool IsOpen() const { return ledger && ledger->Owes(entry); }

  Handle<Ledger> ledger;
  uint64_t entry;
};

GainInFlight::GainInFlight(Action credit)
    : claim(new Claim{Ledger::Instance(), Ledger::Instance().Enter(std::move(credit), std::nullopt)}) {}

GainInFlight::GainInFlight(Owed owed, Action credit)
    : claim(new Claim{Ledger::Instance(), Ledger::Instance().Enter(std::move(credit), owed)}) {}

void GainInFlight::Land() const {
  if (IsPending()) claim->ledger->Settle(claim->entry);
}

bool GainInFlight::IsPending() const { return claim && claim->IsOpen(); }

void GainInFlight::RedeemOwed(std::span<const Redemption> redemptions) { Ledger::Instance().Redeem(redemptions); }

}  // namespace drophop
