#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "platform/storage/prefs.h"

// The kinds of entry in the player store that do more than read and write.
namespace drophop {

// Cents that never read, and are never written, above 99.99 dollars.
class MoneyPref : private PlayerPref<int> {
 public:
  static constexpr int Max = 9999;

  using Pref::Has;
  using Pref::Pref;
  int Get() const { return std::min(Pref::Get(), Max); }
  void Set(int cents) const { Pref::Set(std::min(cents, Max)); }
  int Add(int cents) const {
    Set(Sum(Get(), cents));
    return Get();
  }
};

// A read-only value that its first read makes and stores, as does a read that finds it unreadable.
template <class T>
class CreatedPref {
 public:
  constexpr CreatedPref(std::string_view key, T (*readOrCreate)(std::string_view key))
      : key(key), readOrCreate(readOrCreate) {}
  T Get() const { return readOrCreate(key); }

 private:
  std::string_view key;
  T (*readOrCreate)(std::string_view key);
};

// A date-time that reads as the start of some day while it is absent. Every read asks for that day, stored entry or
// not, and asking sets a request for the server's clock going.
class DayDefaultPref : private PlayerPref<DateTime> {
 public:
  constexpr DayDefaultPref(std::string_view key, std::string (*day)()) : Pref(key), day(day) {}

  using Pref::Has;
  using Pref::Set;
  DateTime Get() const;

 private:
  std::string (*day)();
};

// A counter with an entry of its own for each server day.
class PerDayPref {
 public:
  constexpr explicit PerDayPref(std::string_view name) : name(name) {}

  int Get() const;
  void Set(int value) const;

 private:
  std::string TodaysKey() const;

  std::string_view name;
};

// Each bracket of a balance, such as "5~10" or "100~∞", with whether it may still be reported; lowest first.
using Brackets = std::vector<std::pair<std::string, bool>>;

// Brackets of one width, from 0 up. The first read stores them, all unreported.
class BracketsPref {
 public:
  constexpr BracketsPref(std::string_view key, int width) : entry(key, PrefSpace::Player), width(width) {}

  Brackets Get() const;
  void Set(const Brackets& brackets) const;
  static bool Holds(std::string_view bracket, int value);

 private:
  JsonPref entry;
  int width;
};

// The lines of the debug overlay that show a saved value.
enum class OverlayLine { BuyBallAngel, Hole, Give10Ball, MoneyBuyBall, LoginDay, TypeAB };
// Does nothing without the overlay.
void ShowInOverlay(OverlayLine line, int value);
void ShowInOverlay(OverlayLine line, std::string_view value);

// A value that shows in the debug overlay whenever it is read or written.
template <class T>
class MirroredPref {
 public:
  constexpr MirroredPref(std::string_view key, OverlayLine line) : entry(key), line(line) {}

  T Get() const { return Shown(entry.Get()); }
  void Set(T value) const { entry.Set(Shown(std::move(value))); }
  T Add(T amount) const requires std::same_as<T, int> { return Shown(entry.Add(amount)); }

 private:
  T Shown(T value) const {
    ShowInOverlay(line, value);
    return value;
  }

  PlayerPref<T> entry;
  OverlayLine line;
};

}  // namespace drophop
