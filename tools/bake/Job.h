#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tools/bake/Source.h"

namespace bake {

class JsonLibrary;
class SvgLibrary;

// The bytes of each result, by its path in the output folder.
using Products = std::map<std::string, std::string>;

struct FrameName {
  std::string name;
  std::string place;
};

// The work that one source asks for. Planning it is quick, and happens at every bake; `make` runs
// only when `inputs` differ from last time.
struct Job {
  std::string inputs;  // everything that the products depend on
  std::function<Products()> make;
  std::vector<FrameName> frames{};  // what it offers to later sources

  // For a result that is as quickly made as planned.
  static Job finished(Products products);
};

// What a source may draw on besides itself.
struct Context {
  std::string sourceFolder;
  std::string outputFolder;  // its art is up to date by the time the other sources are planned
  const SvgLibrary& sharedArt;
  const JsonLibrary& sharedJson;
  std::set<std::string> results{};                    // the main result of every source
  std::map<std::string, std::string> sheetOfFrame{};  // complete once all art is planned
};

}  // namespace bake
