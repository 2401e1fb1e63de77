#pragma once

#include <memory>
#include <optional>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace legacy {

// Texts by key, in the one table of "save.db" in the save folder. A failure prints one line on the
// standard output, and the game plays on without its storage.
class LocalStorage {
 public:
  static LocalStorage* getInstance();

  // Closes the database and discards the instance.
  static void localStorageFree();

  void localStorageInit();
  void localStorageSetItem(const std::string& key, const std::string& value);
  std::optional<std::string> localStorageGetItem(const std::string& key);
  void localStorageRemoveItem(const std::string& key);

 private:
  struct Close {
    void operator()(sqlite3* database) const;
    void operator()(sqlite3_stmt* statement) const;
  };
  using Statement = std::unique_ptr<sqlite3_stmt, Close>;

  bool openDatabase();
  void createTable();
  Statement prepare(const char* sql) const;

  std::unique_ptr<sqlite3, Close> _database;
  Statement _select;
  Statement _replace;
  Statement _delete;
  bool _isOpened = false;
};

}  // namespace legacy
