#pragma once

#include <list>
#include <map>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "tools/bake/Source.h"

namespace bake {

struct StyleRule {
  std::string text;
  std::vector<std::string> classes;  // those that its selector names
  std::string place;
};

// The definitions and style rules of some SVG files: the shared art, or one source's own.
class SvgLibrary {
 public:
  // Every element carries its "file:line" in this attribute, and so do the copies made of it.
  static constexpr const char* PLACE = "data-place";

  // What a source does not define itself is looked for in `fallback`.
  explicit SvgLibrary(const SvgLibrary* fallback = nullptr) : _fallback(fallback) {}

  // Parses the file, takes in its style rules and the ids of its <defs>, and returns its root.
  pugi::xml_node add(const Source& source);

  // Takes in the ids below an element, unless they are known.
  void addIdsBelow(pugi::xml_node parent);

  // A null node when there is none.
  pugi::xml_node find(const std::string& id) const;

  // In order of rising precedence.
  std::vector<const StyleRule*> rules() const;

 private:
  void addDefinition(pugi::xml_node element);
  void addRules(pugi::xml_node style);

  const SvgLibrary* _fallback;
  std::list<pugi::xml_document> _documents;
  std::map<std::string, pugi::xml_node> _elements;
  std::vector<StyleRule> _rules;
};

std::string placeOf(pugi::xml_node element);
bool isA(pugi::xml_node node, std::string_view tag);

// The element and all elements below it, in the order of the document.
std::vector<pugi::xml_node> elementsOf(pugi::xml_node root);

void setAttribute(pugi::xml_node element, const char* name, const std::string& value);

}  // namespace bake
