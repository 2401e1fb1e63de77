/*
 * Small helpers around pugixml for building an element with its attributes in one call and turning
 * a document into text.
 */
#pragma once

#include <initializer_list>
#include <pugixml.hpp>
#include <sstream>
#include <string>

namespace bake {

// Takes text or whole numbers, so that one braced list can mix both. A float in braces does not
// compile, so round it first. The name is not copied and must outlive the call.
struct XmlAttribute {
  XmlAttribute(const char* name, std::string text) : name(name), value(std::move(text)) {}
  XmlAttribute(const char* name, int number) : name(name), value(std::to_string(number)) {}

  const char* name;
  std::string value;
};

inline pugi::xml_node addElement(pugi::xml_node parent, const char* tag,
                                 std::initializer_list<XmlAttribute> attributes = {}) {
  pugi::xml_node element = parent.append_child(tag);
  for (const auto& [name, value] : attributes) element.append_attribute(name) = value.c_str();
  return element;
}

inline std::string textOf(const pugi::xml_document& document) {
  std::ostringstream text;
  document.save(text, " ");
  return std::move(text).str();
}

}  // namespace bake
