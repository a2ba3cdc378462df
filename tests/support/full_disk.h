#pragma once

#include <cstddef>
#include <optional>

namespace drophop {

// Makes SQLite's files behave as on a disk that has room for just so many bytes more: a write beyond that fails with
// SQLITE_FULL, the way SQLite reports a full disk. Only files opened after `Install` are held to it.
class FullDisk {
 public:
  static void Install();
  // No limit while it is absent.
  static void SetRoom(std::optional<size_t> bytes);
};

}  // namespace drophop
