#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/one_at_a_time.h"
#include "platform/storage/pref_file.h"

namespace drophop {

// The key-value preference store. It is read from memory, and all that changed between two commits reaches the disk
// as one transaction. The game uses it through the typed entries of "prefs.h".
class PrefStore : public OneAtATime<PrefStore> {
 public:
  // A damaged file is moved aside and the store starts empty. One that cannot be used is a `FatalError`.
  explicit PrefStore(const std::string& path);
  ~PrefStore();

  // The entry of a key, present or not. It stays in place for as long as the store lives.
  PrefEntry& Entry(PrefSpace space, std::string_view key);
  void Set(PrefEntry& entry, PrefValue value);
  void Clear(PrefSpace space);

  // Does nothing when nothing changed. After a failure the changes are kept for the next commit.
  bool Commit();

  bool WasFoundDamaged() const { return wasFoundDamaged; }
  // Whether the last commit failed, and whether for want of room on the disk. Its changes wait for the next one.
  bool IsFailing() const { return isFailing; }
  bool IsDiskFull() const { return isDiskFull; }
  // Tells this store from every earlier one of the process, for those who remember an entry. Never 0.
  uint32_t Generation() const { return generation; }

 private:
  struct KeyHash : std::hash<std::string_view> {
    using is_transparent = void;
  };
  using Entries = std::unordered_map<std::string, PrefEntry, KeyHash, std::equal_to<>>;

  void Load(const std::string& path);

  static inline uint32_t lastGeneration = 0;
  const uint32_t generation = ++lastGeneration;
  std::optional<PrefFile> file;
  std::array<Entries, 2> spaces;
  std::vector<PrefEntry*> unsaved;
  bool wasFoundDamaged = false;
  bool isFailing = false, isDiskFull = false;
};

}  // namespace drophop
