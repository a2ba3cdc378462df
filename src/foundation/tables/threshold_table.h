#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

#include "foundation/tables/table.h"

namespace drophop {

// Which row a balance above every key gets.
enum class AboveAllKeys {
  LastRow,
  // The row of the lookup before; the last row when there was none.
  KeepRow,
};

// Rows under integer keys. The row for a balance is that of the first key, in ascending order, that is not below it.
template <class Row>
class ThresholdTable {
 public:
  struct Entry {
    int key;
    Row row;
  };

  // Reads each member of a JSON object with `readRow(const Table&)`. There must be at least one.
  template <class ReadRow>
  ThresholdTable(const Table& table, ReadRow readRow, AboveAllKeys fallback = AboveAllKeys::LastRow)
      : fallback(fallback) {
    for (const Table& member : table.Members()) {
      entries.push_back({member.WholeKey(), std::invoke(readRow, member)});
    }
    table.Require(!entries.empty(), "must hold at least one row");
    std::ranges::stable_sort(entries, {}, &Entry::key);
  }

  // The entry for a balance, which is in force from now on.
  const Entry& EntryFor(int balance) {
    if (const Entry* found = Find(balance)) {
      inForce = static_cast<size_t>(found - entries.data());
    } else if (fallback == AboveAllKeys::LastRow) {
      inForce.reset();
    }
    return InForce();
  }
  const Row& RowFor(int balance) { return EntryFor(balance).row; }

  // What the latest lookup gave; the last entry before the first one.
  const Entry& InForce() const { return inForce ? entries[*inForce] : entries.back(); }
  // The lookup alone, without a fall-back: null for a balance above every key.
  const Entry* Find(int balance) const {
    const auto found = std::ranges::lower_bound(entries, balance, {}, &Entry::key);
    return found == entries.end() ? nullptr : &*found;
  }
  // In ascending order of key.
  const std::vector<Entry>& Entries() const { return entries; }

 private:
  std::vector<Entry> entries;
  AboveAllKeys fallback;
  std::optional<size_t> inForce;
};

template <class ReadRow, class... Fallback>
ThresholdTable(const Table&, ReadRow, Fallback...) -> ThresholdTable<std::invoke_result_t<ReadRow, const Table&>>;

}  // namespace drophop
