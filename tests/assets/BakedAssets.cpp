/*
 * Collects the asset paths that the tests go through, relative to the asset root, and tells sheets
 * from other property lists by their content.
 */
#include "tests/assets/BakedAssets.h"

#include <algorithm>
#include <filesystem>

#include "engine/base/Files.h"
#include "engine/base/Json.h"

namespace fs = std::filesystem;

std::vector<std::string> bakedAssets(std::initializer_list<std::string_view> extensions) {
  std::vector<std::string> paths;
  for (const auto& entry : fs::recursive_directory_iterator(engine::assetRoot())) {
    const bool isWanted = std::empty(extensions) ||
                          std::ranges::count(extensions, entry.path().extension().string()) > 0;
    const bool isLedger = entry.path().filename().string().starts_with('.');
    if (entry.is_regular_file() && isWanted && !isLedger) {
      paths.push_back(entry.path().lexically_relative(engine::assetRoot()));
    }
  }
  // A directory walk has no set order; sorted lists can be compared with each other.
  std::ranges::sort(paths);
  return paths;
}

bool isSheet(std::string_view plist) {
  return engine::Json::load(plist).has("texture");
}
