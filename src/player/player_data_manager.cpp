/*
 * Supplies the values that cannot be plain constants: today's date, and entries that are made once
 * and then kept. The Read functions share one pattern: they look under the key, return what is
 * usable there, and otherwise make a value, store it and return it. Later runs therefore find the
 * same day, limit, ticket and order again.
 */
#include "player/player_data_manager.h"

#include <nlohmann/json.hpp>

#include "board/game_manager.h"
#include "foundation/helpers/q_mathf.h"
#include "platform/core/random.h"
#include "platform/text/json_text.h"
#include "player/property_manager.h"

namespace drophop {
namespace {

constexpr int LowestLimitMoney = 9850, HighestLimitMoney = 9949;
constexpr int HighestWhiteBall = 69, HighestRedBall = 26;
constexpr int BigPrizeKinds = 3;

// The stored array, if it has exactly that many numbers and all are in range.
std::optional<std::vector<int>> ReadNumbers(const JsonPref& entry, size_t count, int low, int high) {
  // The reader turns a value down by throwing, so a damaged entry is treated like a missing one
  // and the callers make a new one.
  return entry.Get<std::vector<int>>([&](const Json& json) {
    if (!json.is_array() || json.size() != count) throw std::runtime_error("not a list of the right length");
    std::vector<int> numbers;
    for (const Json& item : json) {
      numbers.push_back(JsonInt(item));
      if (numbers.back() < low || numbers.back() > high) throw std::runtime_error("a number is out of range");
    }
    return numbers;
  });
}

}  // namespace

std::string PlayerDataManager::ServerDay() {
  // Before the GameManager exists, the device's own date has to do.
  return GameManager::ins ? GameManager::ins->GetServerDateTime() : DateTime::Now().DateText();
}

std::string PlayerDataManager::StoredServerDay() {
  return PropertyManager::ins ? PropertyManager::ins->SyncGetServerTimeDay() : ServerTimeDay.Get();
}

std::string PlayerDataManager::ReadFirstDay(std::string_view key) {
  const PlayerPref<std::string> entry(key);
  // The same key is read as a DateTime just to test it: the default DateTime means that there is
  // no usable day yet.
  if (PlayerPref<DateTime>(key).Get() == DateTime()) entry.Set(ServerDay());
  return entry.Get();
}

int PlayerDataManager::ReadLimitMoney(std::string_view key) {
  // Lies outside the range that is drawn, so it cannot be mistaken for a stored limit.
  constexpr int Absent = -1;
  const PlayerPref<int> entry(key, Absent);
  if (entry.Get() == Absent) entry.Set(Random::Int(LowestLimitMoney, HighestLimitMoney));
  return entry.Get();
}

PlayerDataManager::Ticket PlayerDataManager::ReadTicket(std::string_view key) {
  const JsonPref entry(key, PrefSpace::Player);
  Ticket ticket{};
  if (const auto stored = ReadNumbers(entry, ticket.size(), 1, HighestWhiteBall)) {
    std::ranges::copy(*stored, ticket.begin());
    return ticket;
  }
  // Moves on only when the number just drawn does not occur before its own place. After 12 and 40,
  // another 12 is found at the front, and the third place is drawn again.
  for (auto white = ticket.begin(); white != ticket.end() - 1;) {
    *white = Random::Int(1, HighestWhiteBall);
    if (std::find(ticket.begin(), white, *white) == white) ++white;
  }
  // Drawn apart from the loop, so the red number may equal a white one.
  ticket.back() = Random::Int(1, HighestRedBall);
  entry.Set(ticket);
  return ticket;
}

std::vector<int> PlayerDataManager::ReadBigPrizeOrder(std::string_view key) {
  const JsonPref entry(key, PrefSpace::Player);
  if (auto stored = ReadNumbers(entry, BigPrizeKinds, 0, BigPrizeKinds - 1)) return *std::move(stored);
  std::vector<int> order{0, 1, 2};
  entry.Set(Q_Mathf::ListRandom(order));
  return order;
}

}  // namespace drophop
