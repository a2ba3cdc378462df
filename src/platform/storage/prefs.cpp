/*
 * Turns the variant in a store entry into typed values and back. Reads pass through Value and
 * Entry, which looks a key up once per store and then reuses the pointer; writes end in
 * PrefStore::Set and wait there for a commit. A Read that finds no fitting value leaves its
 * argument alone, which is how a caller's fallback survives.
 */
#include "platform/storage/prefs.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/storage/pref_store.h"
#include "platform/text/json_text.h"

namespace drophop {
namespace {

int ClampToInt(int64_t value) {
  return static_cast<int>(std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

// Adds in 64 bits, so 2147483647 + 1 becomes 2147483648 and is then clamped back to 2147483647.
int PrefKey::Sum(int a, int b) { return ClampToInt(int64_t{a} + b); }

PrefEntry& PrefKey::Entry() const {
  PrefStore& store = PrefStore::Current();
  // The remembered generation starts at 0, which no store has, so the first use looks the key up;
  // a later store differs too, and the old pointer is not followed.
  if (storeGeneration != store.Generation()) {
    entry = &store.Entry(space, key);
    storeGeneration = store.Generation();
  }
  return *entry;
}

const PrefValue& PrefKey::Value() const { return Entry().value; }

void PrefKey::Store(PrefValue value) const { PrefStore::Current().Set(Entry(), std::move(value)); }

void PrefKey::Read(int& value) const {
  if (const auto* stored = std::get_if<int64_t>(&Value())) value = ClampToInt(*stored);
}

void PrefKey::Read(bool& value) const {
  if (const auto* stored = std::get_if<int64_t>(&Value())) value = *stored != 0;
}

void PrefKey::Read(float& value) const {
  double wide = value;
  Read(wide);
  // A double beyond the range of float, or a NaN, fails this comparison and counts as absent.
  if (std::abs(wide) <= std::numeric_limits<float>::max()) value = static_cast<float>(wide);
}

void PrefKey::Read(double& value) const {
  if (const auto* stored = std::get_if<double>(&Value())) value = *stored;
  if (const auto* whole = std::get_if<int64_t>(&Value())) value = static_cast<double>(*whole);
}

void PrefKey::Read(std::string& value) const {
  if (const auto* stored = std::get_if<std::string>(&Value())) value = *stored;
}

void PrefKey::Read(DateTime& value) const {
  if (!Has()) return;
  const auto* text = std::get_if<std::string>(&Value());
  if (const auto stored = text ? DateTime::Parse(*text) : std::nullopt) {
    value = *stored;
  } else {
    ReportUnreadable("not a date");
  }
}

void PrefKey::ReportUnreadable(std::string_view reason) const {
  Log::Notice("the saved entry \"{}\" is unreadable and counts as absent: {}", key, reason);
}

void JsonPref::Set(const Json& value) const { Write(JsonText(value)); }

void JsonPref::Parse(Json& json) const {
  std::string text;
  Read(text);
  // An entry of another kind leaves the text empty, which does not parse, so Get reports it and
  // returns nothing.
  json = ParseJson(text);
}

}  // namespace drophop
