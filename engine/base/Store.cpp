/*
 * Serves reads from a map in memory and sends each change on to a StoreFile. A setter updates both
 * values and unsaved, then calls save, which writes the whole of unsaved at once unless a
 * transaction is open. With no file open, save just forgets the unsaved entries and values alone
 * holds the store. Opening replaces the whole content of values with what the file holds.
 */
#include "engine/base/Store.h"

#include <charconv>
#include <optional>

#include "engine/base/Log.h"
#include "engine/base/StoreFile.h"

namespace engine::store {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view FILE_NAME = "progress.db";
// SQLite's own suffix for the write-ahead log, which it looks for beside the database.
constexpr std::string_view LOG_SUFFIX = "-wal";

fs::path saveFolder;
std::optional<StoreFile> file;
Entries values;   // the whole store, each value as text
Entries unsaved;  // held back by a transaction, or left over from a failed write
// A count and not a flag, so that of nested transactions only the outermost one saves.
int openTransactions = 0;
bool isWriteFailing = false;

// What a failed write left over goes with the next one, so the file never holds a mixed state.
void save() {
  if (openTransactions > 0 || unsaved.empty()) return;
  try {
    if (file) file->write(unsaved);
    unsaved.clear();
    isWriteFailing = false;
  } catch (const StoreFile::Error& error) {
    // Warns once for a row of failures; the next write that succeeds arms the warning again.
    if (!isWriteFailing)
      engineLog.warning("cannot save in {}: {}", saveFolder.string(), error.what());
    isWriteFailing = true;
  }
}

// If the constructor throws, file is left empty, which open relies on to tell whether there is a
// save.
void load(const fs::path& path) {
  file.emplace(path);
  values = file->readAll();
}

// Renames the file and its log to a name that nothing has yet.
fs::path moveAside(const fs::path& path) {
  fs::path aside;
  for (int number = 1; aside.empty() || fs::exists(aside); ++number) {
    aside = fmt::format("{}.unreadable-{}", path.string(), number);
  }
  // The log must go too, or SQLite would find it beside the new database. Its new name keeps the
  // pair together: progress.db.unreadable-1 and progress.db.unreadable-1-wal.
  const fs::path log = fs::path(path) += LOG_SUFFIX;
  if (fs::exists(log)) fs::rename(log, fs::path(aside) += LOG_SUFFIX);
  fs::rename(path, aside);
  return aside;
}

Opening loadOrReplace(const fs::path& path) {
  try {
    load(path);
    return {};
  } catch (const StoreFile::Error& error) {
    // Only damage leads to a replacement. A locked save belongs to a running game and must stay
    // where it is; other errors go up to open, which reports Failed.
    if (error.cause == StoreFile::Error::Other) throw;
    if (error.cause == StoreFile::Error::Locked) {
      return {Opening::InUse,
              fmt::format("the game is already running with the save {}", path.string()),
              {}};
    }
  }
  // Reading may have failed after the file was opened, so the connection is closed before the file
  // is renamed.
  file.reset();
  const fs::path aside = moveAside(path);
  load(path);
  return {Opening::Replaced,
          fmt::format("the save was unreadable and was moved to {}", aside.string()), aside};
}

const std::string* find(std::string_view key) {
  const auto found = values.find(key);
  return found == values.end() ? nullptr : &found->second;
}

}  // namespace

Opening open(const fs::path& folder) {
  // Saves to the earlier file and empties the store, so values set in memory before this call do
  // not carry over.
  close();
  try {
    fs::create_directories(folder);
    const Opening opening = loadOrReplace(fs::absolute(folder) / FILE_NAME);
    if (file) saveFolder = folder;
    // Both filesystem errors and StoreFile::Error derive from std::runtime_error, so either ends
    // as Failed with an empty store in memory.
    return opening;
  } catch (const std::runtime_error& error) {
    close();
    return {Opening::Failed,
            fmt::format("cannot keep a save in {}: {}", folder.string(), error.what()),
            {}};
  }
}

void close() {
  // Must come before the reset, as the last chance for entries that an earlier write failed to
  // save.
  save();
  file.reset();
  saveFolder.clear();
  values.clear();
  unsaved.clear();
  isWriteFailing = false;
}

const fs::path& folder() {
  return saveFolder;
}

bool isFailing() {
  return isWriteFailing;
}

void checkpoint() {
  save();
  try {
    if (file) file->checkpoint();
  } catch (const StoreFile::Error& error) {
    engineLog.warning("cannot tidy the save in {}: {}", saveFolder.string(), error.what());
  }
}

bool contains(std::string_view key) {
  return find(key) != nullptr;
}

int getInt(std::string_view key, int fallback) {
  const std::string* text = find(key);
  if (!text) return fallback;
  int value = 0;
  const char* end = text->data() + text->size();
  const auto [stop, error] = std::from_chars(text->data(), end, value);
  // The whole text must be a number that fits: "12" gives 12, while "12x", an empty text and
  // "99999999999" give the fallback.
  return error == std::errc() && stop == end ? value : fallback;
}

bool getBool(std::string_view key, bool fallback) {
  const std::string* text = find(key);
  return text && (*text == "true" || *text == "false") ? *text == "true" : fallback;
}

std::string getString(std::string_view key, std::string_view fallback) {
  const std::string* text = find(key);
  return text ? *text : std::string(fallback);
}

void setInt(std::string_view key, int value) {
  setString(key, std::to_string(value));
}

void setBool(std::string_view key, bool value) {
  setString(key, value ? "true" : "false");
}

void setString(std::string_view key, std::string_view value) {
  values[std::string(key)] = value;
  // Keyed like values, so several writes to one key within a transaction reach the file as the
  // last one only.
  unsaved[std::string(key)] = value;
  save();
}

Transaction::Transaction() {
  ++openTransactions;
}

// Also runs when an exception leaves the scope: the writes made until then are saved, not undone.
Transaction::~Transaction() {
  --openTransactions;
  save();
}

}  // namespace engine::store
