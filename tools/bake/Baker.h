#pragma once

#include <set>
#include <string>

namespace bake {

struct Report {
  std::set<std::string> baked;   // the sources whose results were made anew
  std::set<std::string> errors;  // each begins with its file and, where there is one, its line
};

// Brings the output folder up to date with the sources. A bad source does not keep the others of
// its stage from being baked.
Report bakeFolder(const std::string& sourceFolder, const std::string& outputFolder);

}  // namespace bake
