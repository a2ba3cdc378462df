#pragma once

#include <functional>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/storage/pref_value.h"

struct sqlite3;
struct sqlite3_stmt;

namespace drophop {

// One entry of the preference store, present or not.
struct PrefEntry {
  PrefSpace space = PrefSpace::Plain;
  std::string_view key;
  PrefValue value;
  bool isUnsaved = false;
};

// The SQLite file under the preference store.
class PrefFile {
 public:
  struct Error : std::runtime_error {
    using runtime_error::runtime_error;
  };
  // The file can be reached, but what it holds is not a preference store.
  struct Damaged : Error {
    using Error::Error;
  };
  // The disk has no room for what is to be written.
  struct Full : Error {
    using Error::Error;
  };

  // Opens the file, or makes it, and checks it.
  explicit PrefFile(const std::string& path);

  void ReadAll(const std::function<void(PrefSpace, std::string_view key, PrefValue)>& take);
  // Stores all of the entries or none.
  void Write(std::span<PrefEntry* const> entries);

 private:
  using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

  void Check(int result) const;
  Statement Prepare(const char* sql) const;
  void Run(const Statement& statement) const;
  void WriteEntry(const PrefEntry& entry) const;

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> database;
  Statement begin{nullptr, nullptr}, commit{nullptr, nullptr}, put{nullptr, nullptr}, erase{nullptr, nullptr};
};

}  // namespace drophop
