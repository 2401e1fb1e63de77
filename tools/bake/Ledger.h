#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "tools/bake/Job.h"

namespace bake {

// The output folder, with its record of what each source last gave. Wherever a bake is cut short,
// the record vouches only for files that are as it says. Only files that it wrote itself are ever
// removed. Safe on any thread.
class Ledger {
 public:
  explicit Ledger(std::string outputFolder);

  bool isCurrent(const std::string& source, uint64_t fingerprint) const;
  void store(const std::string& source, uint64_t fingerprint, const Products& products);

  // Removes the files that none of these sources gives any more. All have been baked, so one that
  // is not on record has had a file overwritten by another, and is rejected.
  void keepOnly(const std::set<std::string>& sources);

  void save() const;

 private:
  struct Entry {
    uint64_t fingerprint = 0;
    std::vector<std::string> files;
  };

  void writeRecord() const;
  std::string pathOf(const std::string& file) const { return _folder + "/" + file; }

  std::string _folder;
  std::map<std::string, Entry> _entries;
  std::set<std::string> _written;  // by this bake or an earlier one
  mutable std::mutex _mutex;
};

}  // namespace bake
