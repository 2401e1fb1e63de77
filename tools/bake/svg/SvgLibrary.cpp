/*
 * Parses SVG sources and indexes what others may refer to: elements by id, and style rules in
 * order. add() marks each element with its place before it collects anything, so that later
 * failures, even on copies, can name a line. Ids in a root's <defs> must be unique within one
 * library, while addIdsBelow() quietly keeps the id that came first. Lookups try the library's own
 * entries and then the fallback's, so a source can redefine a shared id.
 */
#include "tools/bake/svg/SvgLibrary.h"

#include <fmt/core.h>

#include "tools/bake/Text.h"

namespace bake {
namespace {

// What walks the tree later does so by recursion.
void checkNesting(pugi::xml_node parent, const Source& source, int depth = 0) {
  constexpr int DEEPEST_NESTING = 64;
  // The root has depth 0, so a node 64 levels below it fails, and text counts as a node.
  if (depth == DEEPEST_NESTING)
    fail(source.placeOfOffset(parent.offset_debug()), "nested too deeply");
  for (pugi::xml_node child : parent) checkNesting(child, source, depth + 1);
}

void collectElements(pugi::xml_node node, std::vector<pugi::xml_node>& elements) {
  // Skips text, and yields an empty list for a null node.
  if (node.type() != pugi::node_element) return;
  elements.push_back(node);
  for (pugi::xml_node child : node) collectElements(child, elements);
}

std::string withoutComments(std::string css) {
  for (size_t start = css.find("/*"); start != css.npos; start = css.find("/*", start)) {
    const size_t end = css.find("*/", start);
    css.erase(start, end == css.npos ? end : end + 2 - start);
  }
  return css;
}

std::vector<std::string> classesOf(std::string_view selector) {
  std::vector<std::string> classes;
  for (size_t dot = selector.find('.'); dot != selector.npos; dot = selector.find('.', dot + 1)) {
    // Past the last character the view is empty, and isName() must refuse that for the loop to
    // end. ".a .b" gives "a" and "b".
    size_t length = 0;
    while (isName(selector.substr(dot + 1 + length, 1))) ++length;
    classes.emplace_back(selector.substr(dot + 1, length));
  }
  return classes;
}

}  // namespace

pugi::xml_node SvgLibrary::add(const Source& source) {
  // The nodes handed out point into this document, so it has to live as long as the library. A
  // list never moves its items as it grows.
  pugi::xml_document& document = _documents.emplace_back();
  const pugi::xml_parse_result parsed =
      document.load_buffer(source.text().data(), source.text().size());
  if (!parsed) fail(source.placeOfOffset(parsed.offset), parsed.description());
  const pugi::xml_node root = document.document_element();
  if (!isA(root, "svg")) fail(source.placeOfLine(1), "expected an <svg> element");
  // Has to come before elementsOf(), which recurses without a limit of its own.
  checkNesting(root, source);

  for (pugi::xml_node element : elementsOf(root)) {
    setAttribute(element, PLACE, source.placeOfOffset(element.offset_debug()));
  }
  for (pugi::xml_node style : root.children("style")) addRules(style);
  for (pugi::xml_node defs : root.children("defs")) {
    for (pugi::xml_node style : defs.children("style")) addRules(style);
    for (pugi::xml_node element : elementsOf(defs)) addDefinition(element);
  }
  return root;
}

void SvgLibrary::addDefinition(pugi::xml_node element) {
  const std::string id = element.attribute("id").value();
  // An id with a brace is left out, so it may occur more than once but cannot be found.
  if (id.empty() || id.find('{') != id.npos) return;
  const auto [known, isNew] = _elements.emplace(id, element);
  if (isNew) return;
  fail(placeOf(element), fmt::format("the id \"{}\" is taken by {}", id, placeOf(known->second)));
}

void SvgLibrary::addIdsBelow(pugi::xml_node parent) {
  for (pugi::xml_node element : elementsOf(parent)) {
    const pugi::xml_attribute id = element.attribute("id");
    // emplace() leaves a known id alone, so definitions taken in by add() win over these.
    if (id && element != parent) _elements.emplace(id.value(), element);
  }
}

void SvgLibrary::addRules(pugi::xml_node style) {
  // Splitting drops the closing brace, which is put back below: "a{x}b{y}" becomes "a{x" and
  // "b{y". Comments go first, as a brace inside one would split a rule.
  for (const std::string& rule : split(withoutComments(style.text().get()), "}")) {
    const size_t body = rule.find('{');
    if (body == rule.npos) continue;
    _rules.push_back({rule + "}", classesOf(rule.substr(0, body)), placeOf(style)});
  }
}

pugi::xml_node SvgLibrary::find(const std::string& id) const {
  if (const auto own = _elements.find(id); own != _elements.end()) return own->second;
  return _fallback ? _fallback->find(id) : pugi::xml_node();
}

// The fallback's rules come first, so that a source's own take precedence. The pointers lead into
// vectors, and a later add() to either library may invalidate them.
std::vector<const StyleRule*> SvgLibrary::rules() const {
  std::vector<const StyleRule*> all;
  if (_fallback) all = _fallback->rules();
  for (const StyleRule& rule : _rules) all.push_back(&rule);
  return all;
}

std::string placeOf(pugi::xml_node element) {
  return element.attribute(SvgLibrary::PLACE).value();
}

bool isA(pugi::xml_node node, std::string_view tag) {
  return node.name() == tag;
}

std::vector<pugi::xml_node> elementsOf(pugi::xml_node root) {
  std::vector<pugi::xml_node> elements;
  collectElements(root, elements);
  return elements;
}

void setAttribute(pugi::xml_node element, const char* name, const std::string& value) {
  pugi::xml_attribute attribute = element.attribute(name);
  if (!attribute) attribute = element.append_attribute(name);
  attribute.set_value(value.c_str());
}

}  // namespace bake
