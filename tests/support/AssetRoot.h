#pragma once

#include <string>

#include "engine/base/Files.h"

// While it lives, assets are read from another folder.
class AssetRoot {
 public:
  explicit AssetRoot(std::string folder) : _before(engine::assetRoot()) {
    engine::setAssetRoot(std::move(folder));
  }
  ~AssetRoot() { engine::setAssetRoot(std::move(_before)); }
  AssetRoot(const AssetRoot&) = delete;
  AssetRoot& operator=(const AssetRoot&) = delete;

 private:
  std::string _before;
};
