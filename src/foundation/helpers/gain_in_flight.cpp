#include "foundation/helpers/gain_in_flight.h"

#include <map>

#include "foundation/helpers/singleton.h"
#include "platform/core/error.h"

namespace drophop {

// The credits that are still owed, oldest first.
class GainInFlight::Ledger : public Tracked, public Singleton<Ledger> {
 public:
  Ledger() { Scene::Current().onQuit.Add(this, &Ledger::SettleAll); }

  uint64_t Enter(Action credit) {
    owed.emplace(++lastEntry, std::move(credit));
    return lastEntry;
  }

  bool Owes(uint64_t entry) const { return owed.contains(entry); }

  // The entry is struck off first, so that a credit cannot come round to itself.
  void Settle(uint64_t entry) {
    if (const auto struck = owed.extract(entry)) struck.mapped()();
  }

 private:
  // A credit may send another gain on its way; that one is settled too.
  void SettleAll() {
    while (!owed.empty()) Guarded([this] { Settle(owed.begin()->first); });
  }

  std::map<uint64_t, Action> owed;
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
    : claim(new Claim{Ledger::Instance(), Ledger::Instance().Enter(std::move(credit))}) {}

void GainInFlight::Land() const {
  if (IsPending()) claim->ledger->Settle(claim->entry);
}

bool GainInFlight::IsPending() const { return claim && claim->IsOpen(); }

}  // namespace drophop
