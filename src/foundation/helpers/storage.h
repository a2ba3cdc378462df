#pragma once

#include "platform/storage/pref_store.h"
#include "platform/storage/prefs.h"

namespace drophop {

// Plain preference entries by a key that is only known at run time.
class Storage {
 public:
  static int GetInt(std::string_view key, int fallback = 0) { return IntPref(key, fallback).Get(); }
  static void SetInt(std::string_view key, int value) { IntPref(key).Set(value); }
  static bool GetBool(std::string_view key, bool fallback = false) { return BoolPref(key, fallback).Get(); }
  static void SetBool(std::string_view key, bool value) { BoolPref(key).Set(value); }
  static std::string GetString(std::string_view key, std::string_view fallback = "") {
    return TextPref(key, fallback).Get();
  }
  static void SetString(std::string_view key, std::string value) { TextPref(key).Set(std::move(value)); }

  // Commits now, without waiting for the end of the tick.
  static void Save() { PrefStore::Current().Commit(); }
  static void Clear() { PrefStore::Current().Clear(PrefSpace::Plain); }
};

}  // namespace drophop
