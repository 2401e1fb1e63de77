/*
 * Parses JSON with comments while a callback follows along and stores in every object the place
 * where it began. Later steps can then name that place even after objects were copied or merged.
 * Errors of the parser and of the follower both end in fail with a place in the source.
 */
#include "tools/bake/json/JsonSource.h"

#include <fmt/core.h>

#include <set>
#include <sstream>

namespace bake {
namespace {

constexpr int DEEPEST_NESTING = 64;

// Follows the parser through a source: gives each object its origin, and rejects keys that are
// given twice or reserved, and nesting that is too deep.
class Follower {
 public:
  Follower(const Source& source, std::istringstream& text) : _source(source), _text(text) {}

  // The stream stands just past the last character that the parser took, hence the 1.
  std::string here() const { return _source.placeOfOffset(static_cast<size_t>(_text.tellg()) - 1); }

  bool follow(int depth, JsonValue::parse_event_t event, JsonValue& parsed) {
    using enum JsonValue::parse_event_t;
    if (depth == DEEPEST_NESTING) fail(here(), "nested too deeply");
    // The place is noted at the opening brace, but can only be stored at the closing one, when the
    // object is complete. `_open` mirrors the nesting, so its last entry is the object at hand.
    if (event == object_start) _open.push_back({here(), {}});
    if (event == key) checkKey(parsed);
    if (event == object_end) {
      parsed[ORIGIN] = _open.back().origin;
      _open.pop_back();
    }
    // False would make the parser drop the value.
    return true;
  }

 private:
  struct OpenObject {
    std::string origin;
    std::set<std::string> keys;
  };

  void checkKey(const JsonValue& key) {
    // The parser itself would accept the second key and keep just one of the values.
    if (!_open.back().keys.insert(key).second) {
      fail(here(), fmt::format("{} is given twice", key.dump()));
    }
    if (key == ORIGIN) fail(here(), fmt::format("{} is reserved", key.dump()));
  }

  const Source& _source;
  std::istringstream& _text;  // where the parser is
  std::vector<OpenObject> _open;
};

// What the parser says, without its own account of the place.
std::string_view reasonOf(const JsonValue::parse_error& error) {
  // Cuts after the first ": ", which ends the library's prefix with line and column. The view
  // points into the exception and must not outlive it.
  const std::string_view message = error.what();
  return message.substr(message.find(": ") + 2);
}

}  // namespace

JsonValue parseJsonSource(const Source& source) {
  std::istringstream text(source.text());
  Follower follower(source, text);
  const auto follow = [&](int depth, JsonValue::parse_event_t event, JsonValue& parsed) {
    return follower.follow(depth, event, parsed);
  };
  try {
    JsonValue root = JsonValue::parse(text, follow, true, /*ignore_comments=*/true);
    if (!root.is_object()) fail(source.placeOfLine(1), "expected an object");
    return root;
  } catch (const JsonValue::parse_error& error) {
    // The parser counts bytes from 1, offsets count from 0.
    fail(source.placeOfOffset(error.byte - 1), reasonOf(error));
  } catch (const JsonValue::out_of_range&) {
    // This exception carries no position, so the follower tells how far the parser got.
    fail(follower.here(), "a number is out of range");
  }
}

// Gives an empty text for an object without an origin, such as one made in code. Any other type of
// value throws.
std::string originOf(const JsonValue& object) {
  return object.value(ORIGIN, "");
}

void removeOrigins(JsonValue& value) {
  if (value.is_object()) value.erase(ORIGIN);
  if (!value.is_structured()) return;
  for (JsonValue& child : value) removeOrigins(child);
}

}  // namespace bake
