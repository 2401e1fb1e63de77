/*
 * Remembers on disk which files each source gave and under which fingerprint, so that unchanged
 * work can be skipped and outdated files removed. The constructor loads the record, `store`
 * replaces one source's entry, `keepOnly` drops sources and their leftover files, and `save`
 * writes the outcome down. One mutex guards the entries and the set of written files;
 * `writeRecord` takes no lock itself and relies on its callers to hold it.
 */
#include "tools/bake/Ledger.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

namespace bake {
namespace {

constexpr const char* RECORD_FILE = ".ledger.json";

}  // namespace

Ledger::Ledger(std::string outputFolder) : _folder(std::move(outputFolder)) {
  // A missing record reads as empty input, which makes the parser throw, so a first bake starts
  // from nothing.
  try {
    const auto record = nlohmann::json::parse(std::ifstream(pathOf(RECORD_FILE)));
    _written = record.at("written").get<std::set<std::string>>();
    for (const auto& [source, entry] : record.at("sources").items()) {
      _entries[source] = {entry.at("fingerprint"), entry.at("files")};
    }
  } catch (const nlohmann::json::exception&) {
    // `_written` may already be filled when an entry proves faulty. It stays, so that `keepOnly`
    // can still remove those files.
    _entries.clear();  // without a sound record everything is baked anew
  }
}

bool Ledger::isCurrent(const std::string& source, uint64_t fingerprint) const {
  const std::lock_guard lock(_mutex);
  const auto entry = _entries.find(source);
  const auto exists = [this](const auto& file) { return std::filesystem::exists(pathOf(file)); };
  // Only the existence of the files is checked, not their bytes. A source without products is
  // current as soon as its fingerprint matches.
  return entry != _entries.end() && entry->second.fingerprint == fingerprint &&
         std::ranges::all_of(entry->second.files, exists);
}

void Ledger::store(const std::string& source, uint64_t fingerprint, const Products& products) {
  const std::lock_guard lock(_mutex);
  Entry entry{fingerprint, {}};
  for (const auto& [file, bytes] : products) entry.files.push_back(file);

  // Whoever gave these files before no longer does, and the record says so before they change.
  const auto isOverwritten = [&](const std::string& file) { return products.contains(file); };
  // If source A gave x.png and B now stores x.png, A's entry goes, and `keepOnly` later rejects A
  // if it is still among the sources.
  std::erase_if(_entries, [&](const auto& other) {
    return other.first == source || std::ranges::any_of(other.second.files, isOverwritten);
  });
  // Noted before the files are written, so that a later bake can clean up after one that was cut
  // short here.
  _written.insert(entry.files.begin(), entry.files.end());
  writeRecord();

  for (const auto& [file, bytes] : products) writeFile(pathOf(file), bytes);
  // Set only once every file is in place; it reaches the disk with the next `writeRecord`.
  _entries[source] = std::move(entry);
}

void Ledger::keepOnly(const std::set<std::string>& sources) {
  const std::lock_guard lock(_mutex);
  // This check precedes every removal, so a rejected bake deletes nothing here.
  for (const std::string& source : sources) {
    if (!_entries.contains(source)) fail(source, "another source gives one of its files");
  }
  std::erase_if(_entries, [&](const auto& entry) { return !sources.contains(entry.first); });
  std::set<std::string> wanted;
  for (const auto& [source, entry] : _entries) {
    wanted.insert(entry.files.begin(), entry.files.end());
  }
  for (const std::string& file : _written) {
    if (!wanted.contains(file)) std::filesystem::remove(pathOf(file));
  }
  // The record on disk still has the old state until `save` is called.
  _written = std::move(wanted);
}

void Ledger::save() const {
  const std::lock_guard lock(_mutex);
  writeRecord();
}

void Ledger::writeRecord() const {
  nlohmann::json record = {{"written", _written}, {"sources", nlohmann::json::object()}};
  for (const auto& [source, entry] : _entries) {
    record["sources"][source] = {{"fingerprint", entry.fingerprint}, {"files", entry.files}};
  }
  writeFile(pathOf(RECORD_FILE), record.dump());
}

}  // namespace bake
