#pragma once

#include <concepts>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/core/resources.h"
#include "platform/storage/pref_value.h"
#include "platform/time/date_time.h"

// Typed entries of the preference store, so that a store is a table of one-line declarations:
//
//   static inline IntPref Uses{"Uses", 80};         // plain key space
//   static inline PlayerPref<int> Ball{"Ball", 30};  // the player store's
//
// Reading never creates an entry. An entry that holds something of another kind reads as if absent.
namespace drophop {

struct PrefEntry;

// Names an entry, and remembers where it found it. It does not own the key's text.
class PrefKey {
 public:
  constexpr PrefKey(PrefSpace space, std::string_view key) : space(space), key(key) {}

  bool Has() const { return !std::holds_alternative<std::monostate>(Value()); }
  void Delete() const { Store({}); }

 protected:
  const PrefValue& Value() const;
  void Store(PrefValue value) const;

  // Each leaves the value as it is unless the entry holds one of its kind.
  void Read(int& value) const;
  void Read(bool& value) const;
  void Read(float& value) const;
  void Read(double& value) const;
  void Read(std::string& value) const;
  void Read(DateTime& value) const;

  void Write(int value) const { Store(int64_t{value}); }
  void Write(double value) const { Store(value); }
  void Write(std::string value) const { Store(std::move(value)); }
  void Write(DateTime value) const { Store(value.Text()); }

  // An integer sum stops at the ends of its range.
  static int Sum(int a, int b);
  template <std::floating_point Real>
  static Real Sum(Real a, Real b) {
    return a + b;
  }

  void ReportUnreadable(std::string_view reason) const;

 private:
  PrefEntry& Entry() const;

  PrefSpace space;
  std::string_view key;
  mutable PrefEntry* entry = nullptr;
  mutable uint32_t storeGeneration = 0;
};

// An entry that holds an int, a bool (as 1 or 0), a float, a double, a text or a `DateTime` (as text, to the second).
template <class T, PrefSpace Space = PrefSpace::Plain>
class Pref : public PrefKey {
  using Default = std::conditional_t<std::same_as<T, std::string>, std::string_view, T>;

 public:
  constexpr explicit Pref(std::string_view key, Default fallback = {}) : PrefKey(Space, key), fallback(fallback) {}

  T Get() const { return GetOr(T(fallback)); }
  T GetOr(T value) const {
    Read(value);
    return value;
  }
  void Set(T value) const { Write(std::move(value)); }

  // Gives the new value.
  T Add(T amount) const requires std::same_as<T, int> || std::floating_point<T> {
    const T sum = Sum(Get(), amount);
    Set(sum);
    return sum;
  }

 private:
  Default fallback;
};

using IntPref = Pref<int>;
using BoolPref = Pref<bool>;
using FloatPref = Pref<float>;
using DoublePref = Pref<double>;
using TextPref = Pref<std::string>;
using DateTimePref = Pref<DateTime>;

template <class T>
using PlayerPref = Pref<T, PrefSpace::Player>;

// A text entry that holds compact JSON. Whoever reads or writes it includes <nlohmann/json.hpp>.
class JsonPref : public PrefKey {
 public:
  constexpr explicit JsonPref(std::string_view key, PrefSpace space = PrefSpace::Plain) : PrefKey(space, key) {}

  // The entry as a `T`. Empty when it is absent and, with a log line, when it does not parse or convert.
  template <class T>
  std::optional<T> Get() const {
    return Get<T>([](const auto& json) { return json.template get<T>(); });
  }

  // The same, with a conversion that throws when the JSON has the wrong shape.
  template <class T, class Convert, class Document = Json>
  std::optional<T> Get(Convert convert) const {
    if (!Has()) return std::nullopt;
    try {
      Document json;  // a parameter, so that this header needs no more than the type's name
      Parse(json);
      return std::optional<T>(std::in_place, convert(json));
    } catch (const std::exception& error) {
      ReportUnreadable(error.what());
      return std::nullopt;
    }
  }

  void Set(const Json& value) const;

 private:
  void Parse(Json& json) const;
};

}  // namespace drophop
