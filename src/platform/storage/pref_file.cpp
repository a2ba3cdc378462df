#include "platform/storage/pref_file.h"

#include <sqlite3.h>

#include <cerrno>
#include <cstring>

#include "platform/storage/file.h"

namespace drophop {
namespace {

// Long enough for a tool that reads the file to finish; once the game runs, a commit never waits.
constexpr int OpenTimeoutMillis = 2000;

std::string_view SpaceName(PrefSpace space) { return space == PrefSpace::Player ? "player" : "plain"; }

std::string_view TextColumn(sqlite3_stmt* row, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
  return text ? std::string_view(text, static_cast<size_t>(sqlite3_column_bytes(row, column))) : "";
}

PrefValue ValueColumn(sqlite3_stmt* row, int column) {
  switch (sqlite3_column_type(row, column)) {
    case SQLITE_NULL: return {};
    case SQLITE_INTEGER: return int64_t{sqlite3_column_int64(row, column)};
    case SQLITE_FLOAT: return sqlite3_column_double(row, column);
    default: return std::string(TextColumn(row, column));
  }
}

int BindText(sqlite3_stmt* statement, int index, std::string_view text) {
  return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

}  // namespace

PrefFile::PrefFile(const std::string& path) : database(nullptr, sqlite3_close) {
  // SQLite gives its side files the permissions of this one.
  if (!OpenPrivateFile(path)) throw Error(std::strerror(errno));
  sqlite3* opened = nullptr;
  const int result = sqlite3_open_v2(path.c_str(), &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
  database.reset(opened);
  Check(result);

  // Should the file turn out damaged, closing it must leave it and its log as they were found.
  sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  sqlite3_busy_timeout(opened, OpenTimeoutMillis);
  {
    const Statement verdict = Prepare("PRAGMA quick_check(1)");
    Check(sqlite3_step(verdict.get()));
    if (TextColumn(verdict.get(), 0) != "ok") throw Damaged("it fails its integrity check");
  }
  Run(Prepare("PRAGMA journal_mode = WAL"));
  // A commit survives a killed process without waiting for the disk; a power cut may undo the last few, whole.
  Run(Prepare("PRAGMA synchronous = NORMAL"));
  Run(Prepare("CREATE TABLE IF NOT EXISTS prefs(space TEXT, key TEXT, value, PRIMARY KEY(space, key))"));
  begin = Prepare("BEGIN IMMEDIATE");
  commit = Prepare("COMMIT");
  put = Prepare("INSERT INTO prefs(space, key, value) VALUES(?1, ?2, ?3) ON CONFLICT DO UPDATE SET value = ?3");
  erase = Prepare("DELETE FROM prefs WHERE space = ?1 AND key = ?2");
  sqlite3_busy_timeout(opened, 0);
  sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
}

void PrefFile::ReadAll(const std::function<void(PrefSpace, std::string_view, PrefValue)>& take) {
  const Statement rows = Prepare("SELECT space, key, value FROM prefs");
  int result;
  while ((result = sqlite3_step(rows.get())) == SQLITE_ROW) {
    for (PrefSpace space : {PrefSpace::Player, PrefSpace::Plain}) {
      if (TextColumn(rows.get(), 0) != SpaceName(space)) continue;
      take(space, TextColumn(rows.get(), 1), ValueColumn(rows.get(), 2));
    }
  }
  Check(result);
}

void PrefFile::Write(std::span<PrefEntry* const> entries) {
  try {
    Run(begin);
    for (const PrefEntry* entry : entries) WriteEntry(*entry);
    Run(commit);
  } catch (const Error&) {
    sqlite3_exec(database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

void PrefFile::WriteEntry(const PrefEntry& entry) const {
  const Statement& statement = std::holds_alternative<std::monostate>(entry.value) ? erase : put;
  Check(BindText(statement.get(), 1, SpaceName(entry.space)));
  Check(BindText(statement.get(), 2, entry.key));
  if (const auto* integer = std::get_if<int64_t>(&entry.value)) Check(sqlite3_bind_int64(put.get(), 3, *integer));
  if (const auto* real = std::get_if<double>(&entry.value)) Check(sqlite3_bind_double(put.get(), 3, *real));
  if (const auto* text = std::get_if<std::string>(&entry.value)) Check(BindText(put.get(), 3, *text));
  Run(statement);
}

void PrefFile::Check(int result) const {
  if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return;
  const char* message = sqlite3_errmsg(database.get());
  // Our statements are fixed, so a plain error means that the table is not ours.
  if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR) throw Damaged(message);
  if (result == SQLITE_FULL) throw Full(message);
  throw Error(message);
}

PrefFile::Statement PrefFile::Prepare(const char* sql) const {
  sqlite3_stmt* statement = nullptr;
  Check(sqlite3_prepare_v2(database.get(), sql, -1, &statement, nullptr));
  return {statement, sqlite3_finalize};
}

void PrefFile::Run(const Statement& statement) const {
  sqlite3_step(statement.get());
  Check(sqlite3_reset(statement.get()));  // repeats the step's error, if any
}

}  // namespace drophop
