/*
 * Keeps texts by key in SQLite. `localStorageInit` opens the database, makes the table and
 * prepares three statements, which are then reused for each read, write and removal through `run`.
 * It must be called before these; without it, or after a failure, the statements are null and each
 * call prints its error line instead.
 */
#include "legacy/storage/LocalStorage.h"

#include <sqlite3.h>

#include <cstdio>
#include <utility>

#include "engine/base/Store.h"
#include "legacy/LegacyLog.h"

namespace legacy {
namespace {

std::unique_ptr<LocalStorage> instance;

// Runs the statement once with these texts. Null stands for one that could not be prepared.
int run(sqlite3_stmt* statement, std::initializer_list<const char*> texts) {
  // This is neither `SQLITE_ROW` nor `SQLITE_DONE`, so callers treat a missing statement like any
  // other failure.
  if (!statement) return SQLITE_MISUSE;
  // SQLite refuses to bind to a statement that has been stepped and not reset.
  sqlite3_reset(statement);
  int index = 0;
  // Parameters count from 1, hence the increment first. `SQLITE_TRANSIENT` makes SQLite copy the
  // text, because the statement outlives the caller's strings.
  for (const char* text : texts) sqlite3_bind_text(statement, ++index, text, -1, SQLITE_TRANSIENT);
  return sqlite3_step(statement);
}

}  // namespace

void LocalStorage::Close::operator()(sqlite3* database) const {
  // SQLite will not close a database with open statements. The statements are declared after
  // `_database` in the class, so they are destroyed before it.
  sqlite3_close(database);
}

void LocalStorage::Close::operator()(sqlite3_stmt* statement) const {
  sqlite3_finalize(statement);
}

LocalStorage* LocalStorage::getInstance() {
  if (!instance) instance = std::make_unique<LocalStorage>();
  return instance.get();
}

void LocalStorage::localStorageFree() {
  instance.reset();
}

void LocalStorage::localStorageInit() {
  // Marked as opened before the work, so a second call does nothing even if the first one failed.
  // Only `localStorageFree` makes another attempt possible.
  if (std::exchange(_isOpened, true)) return;
  const bool isOpen = openDatabase();
  // The statements below name this table, and SQLite cannot prepare them until it exists.
  createTable();
  _select = prepare("SELECT value FROM data WHERE key=?;");
  _replace = prepare("REPLACE INTO data (key, value) VALUES (?,?);");
  _delete = prepare("DELETE FROM data WHERE key=?;");
  if (!isOpen || !_select || !_replace || !_delete) std::puts("Error initializing DB");
}

// Without a save folder the record lives in memory, as the engine's store does.
bool LocalStorage::openDatabase() {
  const std::filesystem::path& folder = engine::store::folder();
  const std::string path = folder.empty() ? ":memory:" : (folder / "save.db").string();
  legacyLog.debug("db path:{}", path);
  sqlite3* database = nullptr;
  const int result = sqlite3_open(path.c_str(), &database);
  // A failed open usually still gives a handle that must be closed, so it is owned before the
  // result is looked at.
  _database.reset(database);
  if (result != SQLITE_OK) legacyLog.warning("error:{}", sqlite3_errstr(result));
  return result == SQLITE_OK;
}

void LocalStorage::createTable() {
  const Statement create =
      prepare("CREATE TABLE IF NOT EXISTS data(key TEXT PRIMARY KEY,value TEXT);");
  if (run(create.get(), {}) != SQLITE_DONE) std::puts("Error in CREATE TABLE");
}

LocalStorage::Statement LocalStorage::prepare(const char* sql) const {
  sqlite3_stmt* statement = nullptr;
  // The result is not looked at: on failure the statement stays null, and the callers test for
  // that.
  sqlite3_prepare_v2(_database.get(), sql, -1, &statement, nullptr);
  return Statement(statement);
}

void LocalStorage::localStorageSetItem(const std::string& key, const std::string& value) {
  if (run(_replace.get(), {key.c_str(), value.c_str()}) != SQLITE_DONE) {
    std::puts("Error in localStorage.setItem()");
  }
}

std::optional<std::string> LocalStorage::localStorageGetItem(const std::string& key) {
  const int result = run(_select.get(), {key.c_str()});
  // `SQLITE_DONE` means that no row has the key, which is an ordinary answer and prints nothing.
  if (result != SQLITE_ROW && result != SQLITE_DONE) std::puts("Error in localStorage.getItem()");
  if (result != SQLITE_ROW) return std::nullopt;
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_select.get(), 0));
  std::optional<std::string> value;
  // Copied before the reset, which ends the life of SQLite's own text.
  if (text) value = text;
  sqlite3_reset(_select.get());  // an unfinished read would keep the file locked
  return value;
}

void LocalStorage::localStorageRemoveItem(const std::string& key) {
  if (run(_delete.get(), {key.c_str()}) != SQLITE_DONE) {
    std::puts("Error in localStorage.removeItem()");
  }
}

}  // namespace legacy
