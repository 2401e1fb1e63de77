#pragma once

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace engine::store {

using Entries = std::map<std::string, std::string, std::less<>>;

// The SQLite file behind the store. No other process can open it while this object lives.
class StoreFile {
 public:
  // What every operation throws.
  struct Error : std::runtime_error {
    enum Cause { Damaged, Locked, Other };
    Error(Cause why, const char* message) : std::runtime_error(message), cause(why) {}
    Cause cause;
  };

  // Creates the file if it is missing. A damaged file is left exactly as it was.
  explicit StoreFile(const std::string& path);

  Entries readAll();

  // All of them or none.
  void write(const Entries& entries);

  void checkpoint();

 private:
  using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

  void checkIntegrity();
  void setCheckpointOnClose(bool enabled);
  void put(const std::string& key, const std::string& value);
  void execute(const char* sql);
  Statement prepare(const char* sql);
  bool nextRow(const Statement& statement);
  void check(int result);

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> _database;
  Statement _put;
  bool _hasLoggedWrites = true;
};

}  // namespace engine::store
