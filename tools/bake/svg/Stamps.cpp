/*
 * Expands templates in place: it walks the tree, swaps each stamp for a filled-in copy of the
 * element that its "of" names, and walks on into the copy, which may hold stamps itself. One
 * budget is shared by the whole walk, so that templates that multiply each other run out of
 * characters.
 */
#include "tools/bake/svg/Stamps.h"

#include <fmt/core.h>

#include <cstring>

#include "tools/bake/Budget.h"
#include "tools/bake/Text.h"

namespace bake {
namespace {

constexpr int DEEPEST_NESTING = 32;
constexpr size_t MOST_CHARACTERS = 4'000'000;
constexpr const char* WHOLE_COPY_ATTRIBUTES[] = {"transform", "opacity", "class"};

void fillIn(pugi::xml_node copy, pugi::xml_node stamp, pugi::xml_node original, Budget& budget) {
  const std::string place = placeOf(stamp);
  const auto valueOf = [&](const std::string& name) -> std::string {
    // The stamp's own attribute wins over the template's data-default- one, even if it is empty.
    pugi::xml_attribute value = stamp.attribute(name.c_str());
    if (!value) value = original.attribute(("data-default-" + name).c_str());
    if (!value) fail(place, fmt::format("the stamp gives no \"{}\"", name));
    // Values are charged each time they are inserted, on top of the text that holds the
    // placeholder.
    budget.spend(std::strlen(value.value()), place);
    return value.value();
  };
  const auto fill = [&](auto holder) {
    const std::string_view text = holder.value();
    budget.spend(text.size(), place);
    if (text.find('{') != text.npos) holder.set_value(fillPlaceholders(text, valueOf).c_str());
  };
  for (pugi::xml_node element : elementsOf(copy)) {
    // The attributes of a nested stamp are filled in here, before expand reaches it, which is how
    // values pass down to inner templates.
    for (pugi::xml_attribute attribute : element.attributes()) fill(attribute);
    for (pugi::xml_node text : element) fill(text);
  }
}

// A group around the copy, when the stamp has attributes that apply to all of it.
pugi::xml_node wrapped(pugi::xml_node copy, pugi::xml_node stamp) {
  pugi::xml_node group;
  for (const char* name : WHOLE_COPY_ATTRIBUTES) {
    if (!stamp.attribute(name)) continue;
    // The group is made at the first such attribute. Being on a group, the stamp's transform or
    // opacity adds to the template's own instead of clashing with it.
    if (!group) group = copy.parent().insert_child_before("g", copy);
    group.append_copy(stamp.attribute(name));
  }
  if (!group) return copy;
  group.append_move(copy);
  return group;
}

pugi::xml_node replaceStamp(pugi::xml_node stamp, const SvgLibrary& library, Budget& budget) {
  const std::string id = stamp.attribute("of").value();
  const pugi::xml_node original = library.find(id);
  if (!original) fail(placeOf(stamp), fmt::format("nothing has the id \"{}\"", id));

  pugi::xml_node copy = stamp.parent().insert_copy_before(original, stamp);
  // Two stamps of one template would otherwise repeat its id. The stamp's own id, if any, goes on
  // the outermost node below.
  copy.remove_attribute("id");
  fillIn(copy, stamp, original, budget);
  copy = wrapped(copy, stamp);
  if (stamp.attribute("id")) copy.append_copy(stamp.attribute("id"));
  // Later errors about the copy then point to the stamp, not to the template.
  setAttribute(copy, SvgLibrary::PLACE, placeOf(stamp));
  stamp.parent().remove_child(stamp);
  return copy;
}

pugi::xml_node expand(pugi::xml_node node, const SvgLibrary& library, Budget& budget, int depth) {
  if (isA(node, "stamp")) {
    // Depth counts stamps that came out of stamps, not levels of XML.
    if (depth == DEEPEST_NESTING) fail(placeOf(node), "a template stamps itself");
    return expand(replaceStamp(node, library, budget), library, budget, depth + 1);
  }
  for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
    // The loop has to go on from the replacement, since the stamp it stood on has been removed.
    child = expand(child, library, budget, depth);
  }
  return node;
}

}  // namespace

pugi::xml_node expandStamps(pugi::xml_node element, const SvgLibrary& library) {
  Budget budget(MOST_CHARACTERS);
  return expand(element, library, budget, 0);
}

}  // namespace bake
