#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// The key/value store: one SQLite file in the save folder. Main thread only.
//
// A write survives the death of the process from the moment it returns. A failed write is logged,
// and the value is still read back for the rest of the process. Until `open` is called the store
// lives in memory, which is all that most tests need.
namespace engine::store {

struct Opening {
  enum Outcome {
    Opened,
    Replaced,  // the file was unreadable: it was moved aside and a new one begun
    InUse,     // another process holds this save; nothing was opened
    Failed     // the folder cannot be used; nothing was opened
  };
  Outcome outcome = Opened;
  std::string message;            // what to tell the player, unless `Opened`
  std::filesystem::path movedTo;  // where the unreadable file lies now, if `Replaced`
};

Opening open(const std::filesystem::path& folder);

// Back to an empty store in memory.
void close();

// The folder given to `open`; empty while the store lives in memory.
const std::filesystem::path& folder();

// Whether the last write failed. What it held waits in memory for the next write.
bool isFailing();

// Folds the write-ahead log into the file. It takes milliseconds, so call it outside of play.
void checkpoint();

bool contains(std::string_view key);

// A key that is missing, or holds what cannot be read as the asked type, gives the fallback.
// Any value can be read as text: "12", "true".
int getInt(std::string_view key, int fallback = 0);
bool getBool(std::string_view key, bool fallback = false);
std::string getString(std::string_view key, std::string_view fallback = {});

void setInt(std::string_view key, int value);
void setBool(std::string_view key, bool value);
void setString(std::string_view key, std::string_view value);

// The writes made during its life reach the file all together or not at all. Scopes may nest.
class Transaction {
 public:
  Transaction();
  ~Transaction();
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;
};

}  // namespace engine::store
