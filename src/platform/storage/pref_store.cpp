/*
 * Keeps all preference entries in memory, one hash map per key space, and sends the changed ones
 * to the SQLite file in batches. Load fills the maps during construction; Set queues the address
 * of a changed entry, and Commit writes the queue and empties it only on success. Those addresses
 * stay good because the map's nodes do not move and no entry is erased after construction: a
 * cleared one just holds the empty value.
 */
#include "platform/storage/pref_store.h"

#include <filesystem>

namespace drophop {
namespace {

// Renames a store and its side files to a name that is still free, and gives that name.
std::string MoveAside(const std::string& path) {
  std::string aside = path + ".damaged";
  for (int n = 2; std::filesystem::exists(aside); ++n) aside = fmt::format("{}.damaged-{}", path, n);
  // SQLite pairs side files with a database by name, so they move along; left here, they would lie
  // beside the new file made at this path.
  for (const char* ending : {"-wal", "-shm", ""}) {
    if (std::filesystem::exists(path + ending)) std::filesystem::rename(path + ending, aside + ending);
  }
  return aside;
}

}  // namespace

PrefStore::PrefStore(const std::string& path) {
  try {
    try {
      Load(path);
    } catch (const PrefFile::Damaged& damage) {
      // ReadAll can fail halfway, with the file open and some entries already taken in, so both
      // are dropped before the rename and the second Load.
      file.reset();
      spaces = {};
      wasFoundDamaged = true;
      Log::Notice("the saved game is damaged ({}); it was moved to {}, and the game starts afresh", damage.what(),
                  MoveAside(path));
      Load(path);
    }
  } catch (const std::runtime_error& error) {
    throw FatalError(fmt::format("cannot use the saved game {}: {}", path, error.what()));
  }
}

PrefStore::~PrefStore() { Commit(); }

void PrefStore::Load(const std::string& path) {
  file.emplace(path);
  file->ReadAll(
      [this](PrefSpace space, std::string_view key, PrefValue value) { Entry(space, key).value = std::move(value); });
}

PrefEntry& PrefStore::Entry(PrefSpace space, std::string_view key) {
  Entries& entries = spaces[static_cast<size_t>(space)];
  if (const auto found = entries.find(key); found != entries.end()) return found->second;
  // The entry's key is a view of the map's own string, since the caller's text may be gone after
  // this call.
  auto& [ownKey, entry] = *entries.try_emplace(std::string(key)).first;
  entry.space = space;
  entry.key = ownKey;
  return entry;
}

void PrefStore::Set(PrefEntry& entry, PrefValue value) {
  if (entry.value == value) return;
  entry.value = std::move(value);
  // The flag keeps an entry in the queue once, however often it changes; Commit writes the value
  // it holds by then.
  if (!entry.isUnsaved) unsaved.push_back(&entry);
  entry.isUnsaved = true;
}

void PrefStore::Clear(PrefSpace space) {
  for (auto& [key, entry] : spaces[static_cast<size_t>(space)]) Set(entry, {});
}

bool PrefStore::Commit() {
  if (unsaved.empty()) return true;
  try {
    file->Write(unsaved);
  } catch (const PrefFile::Error& error) {
    if (!isFailing) Log::Notice("cannot save the game ({}); trying again", error.what());
    isFailing = true;
    isDiskFull = dynamic_cast<const PrefFile::Full*>(&error) != nullptr;
    return false;
  }
  if (isFailing) Log::Notice("the game is saved again");
  isFailing = isDiskFull = false;
  for (PrefEntry* entry : unsaved) entry->isUnsaved = false;
  unsaved.clear();
  return true;
}

}  // namespace drophop
