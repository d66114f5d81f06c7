/*
 * Keeps preferences in one SQLite table of keys and values. Small changes go into the existing
 * file in one transaction, while a full write builds a draft beside it and renames that into
 * place. Work on an existing file passes through one wrapper, which tells damage apart from
 * passing trouble such as a full disk.
 */
#include "engine/prefs/pref_file.h"

#include <limits>
#include <utility>

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

namespace ladle::engine {
namespace {

constexpr int kBusyMilliseconds = 1000;

std::filesystem::path JournalOf(std::filesystem::path file) { return file += "-journal"; }

// Even a reader opens the file for writing, since it may have an unfinished write to undo.
template <class Use>
auto WithPrefFile(const std::filesystem::path& file, Use use) {
  try {
    SQLite::Database database(file.string(), SQLite::OPEN_READWRITE, kBusyMilliseconds);
    return use(database);
  } catch (const SQLite::Exception& error) {
    const int code = error.getErrorCode();
    // SQLITE_ERROR is what a missing table gives, as in a file that was cut to nothing.
    if (code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR)
      throw DamagedPrefFile(error.what());
    // Other codes keep their type, so a file that is merely locked, say, is not taken for a
    // damaged one.
    throw;
  }
}

// The value column has no declared type, so SQLite keeps each value in the class it was bound
// with: 1 comes back as an int, 1.0 as a float.
PrefValue ToPrefValue(const SQLite::Column& column) {
  if (column.isInteger()) return column.getInt();
  if (column.isFloat()) return static_cast<float>(column.getDouble());
  if (column.isNull()) return std::numeric_limits<float>::quiet_NaN();  // SQLite's way to store it.
  return column.getString();
}

void StoreChanges(SQLite::Database& database, const PrefChanges& changes) {
  // Rolls back when destroyed without a commit, so an exception from any statement below leaves
  // the table as it was.
  SQLite::Transaction transaction(database);
  SQLite::Statement put(database, "REPLACE INTO prefs (key, value) VALUES (?, ?)");
  SQLite::Statement erase(database, "DELETE FROM prefs WHERE key = ?");
  for (const auto& [key, value] : changes) {
    SQLite::Statement& statement = value ? put : erase;
    statement.bind(1, key);
    if (value) std::visit([&](const auto& typed) { statement.bind(2, typed); }, *value);
    statement.exec();
    statement.reset();
  }
  transaction.commit();
}

}  // namespace

PrefValues ReadPrefFile(const std::filesystem::path& file) {
  return WithPrefFile(file, [](SQLite::Database& database) {
    if (database.execAndGet("PRAGMA integrity_check(1)").getString() != "ok")
      throw DamagedPrefFile("it fails its integrity check");
    PrefValues values;
    SQLite::Statement rows(database, "SELECT key, value FROM prefs");
    while (rows.executeStep()) values.emplace(rows.getColumn(0).getString(), ToPrefValue(rows.getColumn(1)));
    return values;
  });
}

void WritePrefFile(const std::filesystem::path& file, const PrefValues& values) {
  std::filesystem::path draft = file;
  draft += ".new";
  // A draft may remain from a write that was cut short, and CREATE TABLE would fail on it.
  std::filesystem::remove(draft);
  {
    SQLite::Database database(draft.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    // The draft needs no journal: it takes the file's place only once it is whole.
    database.exec("PRAGMA journal_mode = OFF; CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value)");
    StoreChanges(database, {values.begin(), values.end()});
  }
  // SQLite finds a journal by its name alone. One left from the old file would be played back into
  // the new one.
  std::filesystem::remove(JournalOf(file));
  std::filesystem::rename(draft, file);
}

void UpdatePrefFile(const std::filesystem::path& file, const PrefChanges& changes) {
  WithPrefFile(file, [&](SQLite::Database& database) { StoreChanges(database, changes); });
}

void MovePrefFile(const std::filesystem::path& from, const std::filesystem::path& to) {
  std::filesystem::rename(from, to);
  // Under its old name the journal would not be found, and the unfinished write could not be
  // undone.
  if (std::filesystem::exists(JournalOf(from))) std::filesystem::rename(JournalOf(from), JournalOf(to));
}

}  // namespace ladle::engine
