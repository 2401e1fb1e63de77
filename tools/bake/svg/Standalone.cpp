/*
 * Turns a drawing into SVG text that needs nothing from outside. Gatherer copies what the drawing
 * refers to into its defs and adds the style rules that apply, then UseCircleCheck rejects
 * elements that use themselves. Both work on the caller's node, which is changed. The place
 * attributes come off only after these two, because their errors quote them.
 */
#include "tools/bake/svg/Standalone.h"

#include <fmt/core.h>

#include <algorithm>
#include <deque>
#include <set>
#include <sstream>

#include "tools/bake/Text.h"
#include "tools/bake/svg/Stamps.h"

namespace bake {
namespace {

using namespace std::string_literals;

// Follows references from a drawing until it has a copy of everything that they lead to.
class Gatherer {
 public:
  Gatherer(const SvgLibrary& library, pugi::xml_node sheet)
      : _library(library), _sheet(sheet), _rules(library.rules()) {}

  void complete(pugi::xml_node svg) {
    scan(svg);
    pugi::xml_node defs = svg.prepend_child("defs");
    // fetch may add to the queue while it holds the front; a deque keeps that reference valid when
    // something is pushed at the back.
    for (; !_wanted.empty(); _wanted.pop_front()) fetch(_wanted.front(), defs);
    // Written last, because fetched elements can bring in more classes and so more rules.
    svg.prepend_child("style").text().set(usedStyle().c_str());
  }

 private:
  struct Reference {
    std::string id;
    std::string place;
  };

  void scan(pugi::xml_node root) {
    for (pugi::xml_node element : elementsOf(root)) {
      for (pugi::xml_attribute attribute : element.attributes()) scan(attribute, element);
    }
    // The rules are gone through on every scan, since new classes may have made more of them
    // apply. Asking for an id again does no harm: fetch skips those that are present.
    for (const StyleRule* rule : _rules) {
      if (isUsed(*rule)) wantUrls(rule->text, rule->place);
    }
  }

  void scan(pugi::xml_attribute attribute, pugi::xml_node element) {
    const std::string_view name = attribute.name();
    const std::string_view value = attribute.value();
    if (name == "id") {
      _present.emplace(value);
    } else if (name == "class") {
      for (std::string& word : split(value)) _classes.insert(std::move(word));
    } else if (name.ends_with("href") && value.starts_with('#')) {
      // Covers both href and xlink:href, but only references within the document.
      _wanted.push_back({std::string(value.substr(1)), placeOf(element)});
    } else if (!name.starts_with("data-") && value.find("url(") != value.npos) {
      wantUrls(value, placeOf(element));
    }
  }

  void wantUrls(std::string_view text, const std::string& place) {
    constexpr std::string_view OPENING = "url(#";
    // "url(#a) url(#b)" yields a and b.
    for (size_t at = text.find(OPENING); at != text.npos; at = text.find(OPENING, at)) {
      at += OPENING.size();
      _wanted.push_back({std::string(text.substr(at, text.find(')', at) - at)), place});
    }
  }

  void fetch(const Reference& reference, pugi::xml_node defs) {
    const std::string& id = reference.id;
    // Scanning a copy records its id, so each target is copied once and references that form a
    // ring come to an end.
    if (_present.contains(id)) return;
    pugi::xml_node original = _library.find(id);
    // The library comes first; in the sheet, only direct children are searched.
    if (!original) original = _sheet.find_child_by_attribute("id", id.c_str());
    if (!original) fail(reference.place, fmt::format("nothing has the id \"{}\"", id));
    // Stamps are expanded before the scan because a filled-in placeholder may be a reference. The
    // scan takes the returned node, as the appended one may have been replaced.
    scan(expandStamps(defs.append_copy(original), _library));
  }

  bool isUsed(const StyleRule& rule) const {
    const auto isUsedClass = [this](const std::string& name) { return _classes.contains(name); };
    // A rule that names no class always applies.
    return rule.classes.empty() || std::ranges::any_of(rule.classes, isUsedClass);
  }

  std::string usedStyle() const {
    std::string css;
    for (const StyleRule* rule : _rules) {
      if (isUsed(*rule)) css += rule->text;
    }
    return css;
  }

  const SvgLibrary& _library;
  pugi::xml_node _sheet;
  std::vector<const StyleRule*> _rules;
  std::set<std::string> _present;
  std::set<std::string> _classes;
  std::deque<Reference> _wanted;
};

// The renderer would leave such an element out without a word.
class UseCircleCheck {
 public:
  explicit UseCircleCheck(pugi::xml_node svg) {
    for (pugi::xml_node element : elementsOf(svg)) {
      if (element.attribute("id"))
        _targets.emplace("#"s + element.attribute("id").value(), element);
    }
    follow(svg);
  }

 private:
  // Goes depth first. An element that is entered but not yet cleared is still being followed, so
  // meeting it again closes a circle: a uses b, b uses a. A cleared one is skipped, which keeps
  // shared targets from being walked again and again.
  void follow(pugi::xml_node root) {
    _entered.insert(root);
    for (pugi::xml_node use : elementsOf(root)) {
      const auto target = _targets.find(use.attribute("href").value());
      if (!isA(use, "use") || target == _targets.end() || _cleared.contains(target->second))
        continue;
      if (_entered.contains(target->second)) fail(placeOf(use), "an element uses itself");
      follow(target->second);
    }
    _cleared.insert(root);
  }

  std::map<std::string, pugi::xml_node> _targets;
  std::set<pugi::xml_node> _entered;
  std::set<pugi::xml_node> _cleared;
};

}  // namespace

std::string standaloneSvg(pugi::xml_node svg, const SvgLibrary& library, pugi::xml_node sheet) {
  Gatherer(library, sheet).complete(svg);
  UseCircleCheck{svg};
  // Without the places, a drawing that has only moved within its file is not baked again.
  for (pugi::xml_node element : elementsOf(svg)) element.remove_attribute(SvgLibrary::PLACE);
  // Without the first namespace a parser does not take the elements for SVG; the second declares
  // the prefix of xlink:href.
  setAttribute(svg, "xmlns", "http://www.w3.org/2000/svg");
  setAttribute(svg, "xmlns:xlink", "http://www.w3.org/1999/xlink");
  std::ostringstream text;
  svg.print(text, "", pugi::format_raw);
  return std::move(text).str();
}

}  // namespace bake
