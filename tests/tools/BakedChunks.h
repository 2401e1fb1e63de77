#pragma once

#include <cctype>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/base/Files.h"

// The baked chunks whose names are `family` and a number, as the game names them:
// "data/map/map101_03", whether that is one map or three.
inline std::vector<std::string> bakedChunks(const std::string& family) {
  const std::string folder = "data/map/";
  std::set<std::string> names;
  for (const auto& file : std::filesystem::directory_iterator(engine::assetPath(folder))) {
    std::string name = file.path().stem();
    if (!name.starts_with(family) || !std::isdigit(name[family.size()])) continue;
    if (name[name.size() - 2] == '_') name.resize(name.size() - 2);
    names.insert(folder + name);
  }
  return {names.begin(), names.end()};
}
