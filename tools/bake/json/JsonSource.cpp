#include "tools/bake/json/JsonSource.h"

#include <fmt/core.h>

#include <set>
#include <sstream>

namespace bake {
namespace {

constexpr int DEEPEST_NESTING = 64;

struct OpenObject {
  std::string origin;
  std::set<std::string> keys;
};

// What the parser says, without its own account of the place.
std::string_view reasonOf(const JsonValue::parse_error& error) {
  const std::string_view message = error.what();
  return message.substr(message.find(": ") + 2);
}

}  // namespace

JsonValue parseJsonSource(const Source& source) {
  std::istringstream text(source.text());
  const auto here = [&] { return source.placeOfOffset(static_cast<size_t>(text.tellg()) - 1); };
  std::vector<OpenObject> open;
  const auto follow = [&](int depth, JsonValue::parse_event_t event, JsonValue& parsed) {
    using enum JsonValue::parse_event_t;
    if (depth == DEEPEST_NESTING) fail(here(), "nested too deeply");
    if (event == object_start) open.push_back({here(), {}});
    if (event == key && !open.back().keys.insert(parsed).second) {
      fail(here(), fmt::format("{} is given twice", parsed.dump()));
    }
    if (event == key && parsed == ORIGIN)
      fail(here(), fmt::format("{} is reserved", parsed.dump()));
    if (event == object_end) {
      parsed[ORIGIN] = open.back().origin;
      open.pop_back();
    }
    return true;
  };
  try {
    JsonValue root = JsonValue::parse(text, follow, true, /*ignore_comments=*/true);
    if (!root.is_object()) fail(source.placeOfLine(1), "expected an object");
    return root;
  } catch (const JsonValue::parse_error& error) {
    fail(source.placeOfOffset(error.byte - 1), reasonOf(error));
  } catch (const JsonValue::out_of_range&) {
    fail(here(), "a number is out of range");
  }
}

std::string originOf(const JsonValue& object) {
  return object.value(ORIGIN, "");
}

void removeOrigins(JsonValue& value) {
  if (value.is_object()) value.erase(ORIGIN);
  if (!value.is_structured()) return;
  for (JsonValue& child : value) removeOrigins(child);
}

}  // namespace bake
