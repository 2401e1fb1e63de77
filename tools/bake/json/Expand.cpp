/*
 * Rewrites a parsed source until only plain values are left. expandJson treats the root as a
 * pattern like any style; instantiate and expandObject then call each other for whatever a pattern
 * starts from, each time with a fresh set of placeholders. What is inherited is merged first and
 * an object's own members last, so that they win. All scopes draw on one budget, and nested
 * patterns are counted.
 */
#include "tools/bake/json/Expand.h"

#include <fmt/core.h>

#include <algorithm>
#include <set>

#include "tools/bake/Budget.h"
#include "tools/bake/Text.h"

namespace bake {
namespace {

constexpr int DEEPEST_NESTING = 32;
constexpr int MOST_REPEATS = 1000;
constexpr size_t MOST_VALUES = 500'000;  // a filled placeholder counts by its characters
const std::set<std::string> DEVICE_KEYS = {"style", "include", "with", "defaults"};
// ORIGIN is listed because the parser puts it into every object; entriesOf would otherwise reject
// any repeat that was read from a file.
const std::set<std::string> REPEAT_KEYS = {"repeat", "each", "step", ORIGIN};
const std::set<std::string> APPENDED_KEYS = {"children", "bones"};

// Objects merge member by member, and other values replace what was there, null included. Only
// lists under APPENDED_KEYS are joined, the inherited part first: children [a] and own children
// [b] give [a, b].
void mergeInto(JsonValue& base, const JsonValue& own) {
  for (const auto& [key, value] : own.items()) {
    JsonValue& inherited = base[key];
    if (inherited.is_object() && value.is_object()) {
      mergeInto(inherited, value);
    } else if (inherited.is_array() && value.is_array() && APPENDED_KEYS.contains(key)) {
      inherited.insert(inherited.end(), value.begin(), value.end());
    } else {
      inherited = value;
    }
  }
}

// Children are cleaned before they are tested, and an object that loses all its members stays as
// an empty one. A null at the top is left to the caller.
void removeNulls(JsonValue& value) {
  if (!value.is_structured()) return;
  for (auto child = value.begin(); child != value.end();) {
    removeNulls(*child);
    child = child->is_null() ? value.erase(child) : std::next(child);
  }
}

bool isPair(const JsonValue& value) {
  return value.is_array() && value.size() == 2 && value[0].is_number() && value[1].is_number();
}

// Expands values under one set of placeholders. A style, an included file and each copy of a repeat
// get a scope of their own.
struct Scope {
  const JsonLibrary& library;
  // A reference, so that copies of a scope spend from the same budget, while `values` is copied
  // and can differ in each.
  Budget& budget;
  JsonValue values = JsonValue::object();
  std::string place{};
  int depth = 0;

  JsonValue expand(const JsonValue& value) const {
    budget.spend(1, place);
    if (value.is_string()) return expandText(value);
    if (value.is_object()) return at(value).expandObject(value, JsonValue::object());
    if (!value.is_array()) return value;
    JsonValue list = JsonValue::array();
    for (const JsonValue& element : value) appendExpanded(element, list);
    return list;
  }

  // Same placeholders and depth, but errors now name the place of this object.
  Scope at(const JsonValue& object) const {
    return {library, budget, values, originOf(object), depth};
  }

  const JsonValue& valueOf(const std::string& name) const {
    // This has to come before the lookups, since operator[] on a const object is undefined for a
    // missing key. A null counts as filled: the member that takes it is dropped at the end.
    if (!values.contains(name)) fail(place, fmt::format("nothing fills {{{}}}", name));
    // Placeholders that contain each other's values can grow quickly, so the cost is the length of
    // the value as JSON: "ab" costs 4 with its quotes.
    budget.spend(values[name].dump().size(), place);
    return values[name];
  }

  std::string spelledOut(const std::string& text) const {
    return fillPlaceholders(text, [this](const std::string& name) {
      const JsonValue& value = valueOf(name);
      return value.is_string() ? value.get<std::string>() : value.dump();
    });
  }

  JsonValue expandText(const std::string& text) const {
    // A text that is a single placeholder keeps the type of its value: with n = 3, "{n}" becomes
    // the number 3, but "x{n}" the text "x3". Since "{a}{b}" has the same ends, what lies between
    // them is tested too.
    if (text.starts_with('{') && text.ends_with('}')) {
      if (const std::string name = text.substr(1, text.size() - 2); isName(name)) {
        return valueOf(name);
      }
    }
    return spelledOut(text);
  }

  // The expanded members of the object under `key`, if there is one.
  JsonValue argumentsUnder(const char* key, const JsonValue& object) const {
    if (!object.contains(key)) return JsonValue::object();
    JsonValue arguments = expand(object[key]);
    if (!arguments.is_object()) fail(place, fmt::format("\"{}\" takes an object", key));
    return arguments;
  }

  // The texts under `key`, which holds one or a list of them.
  std::vector<std::string> namesUnder(const char* key, const JsonValue& object) const {
    JsonValue names = expand(object.value(key, JsonValue::array()));
    if (!names.is_array()) names = JsonValue::array({names});
    // A null name, perhaps from a placeholder, asks for nothing.
    removeNulls(names);
    for (const JsonValue& name : names) {
      if (!name.is_string()) fail(place, fmt::format("\"{}\" takes names", key));
    }
    return names;
  }

  // `arguments` are those that a style or an included file hands on to what it starts from.
  JsonValue expandObject(const JsonValue& object, JsonValue arguments) const {
    arguments.update(argumentsUnder("with", object));
    JsonValue result = JsonValue::object();
    // Later patterns win over earlier ones, and styles over includes, because each is merged on
    // top of the last.
    for (const std::string& path : namesUnder("include", object)) {
      mergeInto(result, instantiate(library.file(path, place), arguments));
    }
    for (const std::string& name : namesUnder("style", object)) {
      mergeInto(result, instantiate(library.style(name, place), arguments));
    }
    JsonValue own = JsonValue::object();
    for (const auto& [key, value] : object.items()) {
      // The origin is copied along, so the result names the object itself and not the pattern it
      // started from.
      if (!DEVICE_KEYS.contains(key)) own[spelledOut(key)] = expand(value);
    }
    mergeInto(result, own);
    return result;
  }

  // A pattern sees the arguments and its own defaults, but no other placeholder of the caller.
  JsonValue instantiate(const JsonValue& pattern, const JsonValue& arguments) const {
    if (depth == DEEPEST_NESTING) fail(place, "a style or a file starts from itself");
    Scope inner{library, budget, arguments, originOf(pattern), depth + 1};
    // Defaults are expanded while the scope holds the arguments alone. With defaults w = 10 and h
    // = "{w}", an argument w = 20 makes h 20; without that argument, h fails although w has a
    // default.
    inner.values = inner.argumentsUnder("defaults", pattern);
    inner.values.update(arguments);
    return inner.expandObject(pattern, inner.values);
  }

  void appendExpanded(const JsonValue& element, JsonValue& list) const {
    // Only an element of a list can be a repeat, since one element may become many or none.
    if (element.is_object() && element.contains("repeat")) {
      at(element).appendRepeats(element, list);
    } else {
      list.push_back(expand(element));
    }
  }

  JsonValue entriesOf(const JsonValue& repeat) const {
    for (const auto& [key, value] : repeat.items()) {
      if (!REPEAT_KEYS.contains(key)) fail(place, fmt::format("a repeat has no \"{}\"", key));
    }
    if (!repeat.contains("each")) fail(place, "a repeat needs \"each\"");
    const JsonValue entries = expand(repeat["repeat"]);
    if (entries.is_number_unsigned() && entries <= MOST_REPEATS) {
      // A count becomes that many empty entries: 3 gives three copies that differ only in `i`,
      // from 0 to 2.
      return JsonValue::array_t(entries.get<size_t>(), JsonValue::object());
    }
    if (!entries.is_array() || !std::ranges::all_of(entries, &JsonValue::is_object)) {
      fail(place,
           fmt::format("\"repeat\" takes a count up to {} or a list of objects", MOST_REPEATS));
    }
    return entries;
  }

  void appendRepeats(const JsonValue& repeat, JsonValue& list) const {
    int index = 0;
    for (const JsonValue& entry : entriesOf(repeat)) {
      budget.spend(1, place);
      Scope inner = *this;
      inner.values["i"] = index;
      // Comes after the index, so that an entry may set an `i` of its own.
      inner.values.update(entry);
      // `each` may itself be a repeat and give several copies, which all move by the same step.
      JsonValue copies = JsonValue::array();
      inner.appendExpanded(repeat["each"], copies);
      for (JsonValue& copy : copies) {
        // The step is expanded in the outer scope, so it cannot use `i` or the members of the
        // entry.
        if (repeat.contains("step")) moveOn(copy, expand(repeat["step"]), index);
        list.push_back(std::move(copy));
      }
      ++index;
    }
  }

  // A copy without "at" starts from (0, 0). From [5, 0], a step of [10, 0] puts the copy with
  // index 2 at [25, 0].
  void moveOn(JsonValue& copy, const JsonValue& step, int times) const {
    const JsonValue start = copy.is_object() ? copy.value("at", JsonValue{0, 0}) : JsonValue();
    if (!isPair(start) || !isPair(step)) fail(place, "\"step\" and \"at\" take pairs of numbers");
    const auto along = [&](int axis) {
      return start[axis].get<double>() + times * step[axis].get<double>();
    };
    copy["at"] = {along(0), along(1)};
  }
};

}  // namespace

JsonValue expandJson(const Source& source, const JsonLibrary& library) {
  Budget budget(MOST_VALUES);
  JsonValue result =
      Scope{library, budget}.instantiate(parseJsonSource(source), JsonValue::object());
  // Nulls must last until all merging is done, since a null is how an object takes away a member
  // that it inherits.
  removeNulls(result);
  return result;
}

}  // namespace bake
