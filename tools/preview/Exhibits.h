#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace preview {

struct Options {
  std::vector<std::string> assets;
  float seconds = 0;  // how long things have been moving

  // Armatures
  std::vector<std::string> movements;  // all when empty
  int poses = 8;
  std::vector<float> cell{200, 200};

  // Layouts: tags or names
  std::vector<std::string> shown;
  std::vector<std::string> hidden;
  std::vector<std::string> texts;  // ID=TEXT
};

// A node that shows the asset within its content size. Throws a `FormatError`.
engine::Node* exhibit(const std::string& asset, const Options& options);

}  // namespace preview
