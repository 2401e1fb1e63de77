/*
 * Keeps the entries in one SQLite table and turns SQLite's result codes into Error. The
 * constructor locks and checks the file before it changes anything, then prepares the one insert
 * statement that later writes reuse. Writes go to the write-ahead log until checkpoint, or closing
 * the connection, folds them into the file.
 */
#include "engine/base/StoreFile.h"

#include <sqlite3.h>

namespace engine::store {
namespace {

// Automatic checkpoints are off, because one would cost a run its frame.
constexpr const char* SET_UP = R"(
  PRAGMA page_size = 1024;
  PRAGMA journal_mode = WAL;
  PRAGMA synchronous = NORMAL;
  PRAGMA wal_autocheckpoint = 0;
  CREATE TABLE IF NOT EXISTS entry (key TEXT PRIMARY KEY, value TEXT NOT NULL) WITHOUT ROWID;
)";

// The cause decides what the store does: Damaged gets the file moved aside, Locked leaves it to
// the other process, and Other makes opening fail.
StoreFile::Error::Cause causeOf(int result) {
  switch (result) {
    // For instance, an entry table without a value column makes preparing the insert fail with
    // this code.
    case SQLITE_ERROR:  // the tables are not ours
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB: return StoreFile::Error::Damaged;
    case SQLITE_BUSY: return StoreFile::Error::Locked;
    default: return StoreFile::Error::Other;
  }
}

std::string columnText(sqlite3_stmt* row, int column) {
  // SQLite gives a null pointer for an empty blob, hence the test below. Taking the length from
  // SQLite keeps zero bytes inside a text.
  const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row, column));
  return bytes ? std::string(bytes, sqlite3_column_bytes(row, column)) : std::string();
}

void bindText(sqlite3_stmt* statement, int index, const std::string& text) {
  // SQLITE_STATIC makes no copy, so the text must live until the statement has been stepped.
  sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

}  // namespace

StoreFile::StoreFile(const std::string& path)
    : _database(nullptr, sqlite3_close), _put(nullptr, sqlite3_finalize) {
  sqlite3* database = nullptr;
  const int result = sqlite3_open(path.c_str(), &database);
  // Owned before the check, because a failed open can still leave a handle that must be closed,
  // and check reads its message from it.
  _database.reset(database);
  check(result);

  // Closing would otherwise fold the log into a file that is found damaged below. It is turned on
  // again once everything has succeeded.
  setCheckpointOnClose(false);
  // Set before the first read, so that the lock is kept from then on and not released after each
  // transaction.
  execute("PRAGMA locking_mode = EXCLUSIVE");
  checkIntegrity();
  execute(SET_UP);
  _put = prepare("INSERT OR REPLACE INTO entry (key, value) VALUES (?, ?)");
  setCheckpointOnClose(true);
}

Entries StoreFile::readAll() {
  Entries entries;
  const Statement rows = prepare("SELECT key, value FROM entry");
  while (nextRow(rows)) entries[columnText(rows.get(), 0)] = columnText(rows.get(), 1);
  return entries;
}

void StoreFile::write(const Entries& entries) {
  // Set before the attempt, so that a write that fails halfway still counts for the next
  // checkpoint.
  _hasLoggedWrites = true;
  try {
    execute("BEGIN");
    for (const auto& [key, value] : entries) put(key, value);
    execute("COMMIT");
  } catch (const Error&) {
    // Ends the insert that may have failed midway, before the transaction is rolled back.
    sqlite3_reset(_put.get());
    // Called directly and its result ignored, so that the first error is the one rethrown.
    sqlite3_exec(_database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

void StoreFile::checkpoint() {
  if (!_hasLoggedWrites) return;
  execute("PRAGMA wal_checkpoint(RESTART)");
  // The first write after a checkpoint waits for the disk, so it is made here and not in play.
  execute("PRAGMA user_version = 1");
  // Cleared only after both steps succeed. The small write above is not counted, or every
  // checkpoint would call for another.
  _hasLoggedWrites = false;
}

void StoreFile::checkIntegrity() {
  // The 1 stops the report at the first problem; a sound file gives the single row "ok".
  const Statement report = prepare("PRAGMA integrity_check(1)");
  if (!nextRow(report) || columnText(report.get(), 0) != "ok") {
    throw Error(Error::Damaged, sqlite3_errstr(SQLITE_CORRUPT));
  }
}

void StoreFile::setCheckpointOnClose(bool enabled) {
  // The option is a negative one, so enabling passes 0.
  sqlite3_db_config(_database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, enabled ? 0 : 1, nullptr);
}

void StoreFile::put(const std::string& key, const std::string& value) {
  bindText(_put.get(), 1, key);
  bindText(_put.get(), 2, value);
  nextRow(_put);
  // Makes the statement ready to be bound and stepped again for the next entry.
  sqlite3_reset(_put.get());
}

void StoreFile::execute(const char* sql) {
  check(sqlite3_exec(_database.get(), sql, nullptr, nullptr, nullptr));
}

StoreFile::Statement StoreFile::prepare(const char* sql) {
  sqlite3_stmt* statement = nullptr;
  check(sqlite3_prepare_v2(_database.get(), sql, -1, &statement, nullptr));
  return {statement, sqlite3_finalize};
}

bool StoreFile::nextRow(const Statement& statement) {
  const int result = sqlite3_step(statement.get());
  // A row and the end of the rows are successes with codes other than SQLITE_OK, so they must not
  // reach check.
  if (result != SQLITE_ROW && result != SQLITE_DONE) check(result);
  return result == SQLITE_ROW;
}

void StoreFile::check(int result) {
  // The message belongs to the connection's latest call, so check must follow the failing call
  // directly.
  if (result != SQLITE_OK) throw Error(causeOf(result), sqlite3_errmsg(_database.get()));
}

}  // namespace engine::store
