/*
 * Wraps a parsed nlohmann document in small views that check each type before they read. A view
 * reached through find, elements or members comes from child, which shares the document and passes
 * on the place to name in errors. Every failed check ends in fail, which turns that place, the key
 * and the reason into one FormatError.
 */
#include "engine/base/Json.h"

#include <fmt/core.h>

#include <charconv>
#include <limits>
#include <nlohmann/json.hpp>

namespace engine {
namespace {

// No asset needs more, and what stays below it cannot overflow in later arithmetic.
constexpr double LARGEST_FLOAT = 1e9;

// On a value that is no object, find gives end(), so lists and plain values take the fallback as
// well.
std::string originOf(const nlohmann::json& value, const std::string& fallback) {
  const auto origin = value.find(Json::ORIGIN_KEY);
  return origin != value.end() && origin->is_string() ? origin->get<std::string>() : fallback;
}

}  // namespace

Json Json::parse(std::string_view text, std::string_view fileName) {
  try {
    return {std::make_shared<nlohmann::json>(nlohmann::json::parse(text)), std::string(fileName)};
  } catch (const nlohmann::json::exception& error) {
    // Callers then have one type to catch, for broken syntax as for a wrong value.
    throw FormatError(fmt::format("{}: {}", fileName, error.what()));
  }
}

Json Json::load(std::string_view assetPath) {
  return parse(readAsset(assetPath), assetPath);
}

// The members are initialised in the order of their declaration: _value needs _document, and
// _origin reads through _value.
Json::Json(std::shared_ptr<const nlohmann::json> document, std::string fileName)
    : _document(std::move(document)),
      _value(_document.get()),
      _origin(originOf(*_value, fileName)) {}

// The copy shares ownership of the document, so the raw pointer stays valid after the parent view
// is gone. The value must lie inside that document.
Json Json::child(const nlohmann::json& value, std::string_view key) const {
  Json result = *this;
  result._value = &value;
  result._origin = originOf(value, _origin);
  result._key = key;
  return result;
}

bool Json::isNumber() const {
  return _value->is_number();
}

bool Json::isString() const {
  return _value->is_string();
}

bool Json::isArray() const {
  return _value->is_array();
}

bool Json::isObject() const {
  return _value->is_object();
}

template <>
bool Json::as<bool>() const {
  if (!_value->is_boolean()) fail("expected true or false");
  return _value->get<bool>();
}

template <>
int Json::as<int>() const {
  // The parser stores 3.0 as a floating-point number, so it is refused here although it is whole.
  if (!_value->is_number_integer()) fail("expected a whole number");
  // Compared as a double, because get<int> would narrow silently: 4294967296 would become 0.
  if (std::abs(_value->get<double>()) > std::numeric_limits<int>::max()) fail("out of range");
  return _value->get<int>();
}

template <>
float Json::as<float>() const {
  if (!isNumber()) fail("expected a number");
  if (std::abs(_value->get<double>()) > LARGEST_FLOAT) fail("out of range");
  return _value->get<float>();
}

template <>
std::string Json::as<std::string>() const {
  if (!isString()) fail("expected a text");
  return _value->get<std::string>();
}

template <>
Vec2 Json::as<Vec2>() const {
  if (!isArray() || _value->size() != 2) fail("expected a pair of numbers");
  const std::vector<Json> pair = elements();
  return {pair[0].as<float>(), pair[1].as<float>()};
}

template <>
Size Json::as<Size>() const {
  const Vec2 pair = as<Vec2>();
  if (pair.x < 0 || pair.y < 0) fail("a size cannot be negative");
  return {pair.x, pair.y};
}

template <>
Color Json::as<Color>() const {
  std::string text = as<std::string>();
  // Without an alpha part the colour is opaque: "#ff8000" becomes "#ff8000ff", which gives the
  // bytes 255, 128, 0 and 255.
  if (text.size() == 7) text += "ff";
  uint32_t bits = 0;
  const char* end = text.data() + text.size();
  // The length is tested first, so that text[0] and text[1] exist. Parsing must reach the end, or
  // "#12345g" would pass with the digits before the g.
  if (text.size() != 9 || text[0] != '#' || std::from_chars(&text[1], end, bits, 16).ptr != end) {
    fail("expected a colour as #rrggbb or #rrggbbaa");
  }
  const auto byte = [bits](int shift) { return static_cast<uint8_t>(bits >> shift); };
  return {byte(24), byte(16), byte(8), byte(0)};
}

std::vector<Json> Json::elements() const {
  if (!isArray()) fail("expected a list");
  std::vector<Json> result;
  // Elements have no key of their own, so they carry the list's key into error messages.
  for (const nlohmann::json& element : *_value) result.push_back(child(element, _key));
  return result;
}

std::vector<std::pair<std::string, Json>> Json::members() const {
  if (!isObject()) fail("expected an object");
  std::vector<std::pair<std::string, Json>> result;
  for (const auto& [key, value] : _value->items()) {
    if (key != ORIGIN_KEY) result.emplace_back(key, child(value, key));
  }
  return result;
}

std::optional<Json> Json::find(std::string_view key) const {
  if (!isObject()) fail("expected an object");
  const auto member = _value->find(key);
  if (member == _value->end()) return std::nullopt;
  return child(*member, key);
}

Json Json::operator[](std::string_view key) const {
  std::optional<Json> member = find(key);
  // Fails on this object, not on the member, so the message gives the object's place and key.
  if (!member) fail(fmt::format("\"{}\" is missing", key));
  return *std::move(member);
}

// Only a missing key gives an empty list; a member of another type still fails in elements.
std::vector<Json> Json::list(std::string_view key) const {
  const std::optional<Json> member = find(key);
  return member ? member->elements() : std::vector<Json>();
}

void Json::allowOnly(const std::vector<std::string_view>& keys) const {
  for (const auto& [key, member] : members()) {
    // Failing on the member names its own place and key. An ORIGIN_KEY member needs no permission,
    // since members leaves it out.
    if (std::ranges::find(keys, key) == keys.end()) member.fail("not a known key");
  }
}

void Json::fail(std::string_view reason) const {
  // The root has no key. Elsewhere a message reads like: menu.json: "size": expected a number.
  if (_key.empty()) throw FormatError(fmt::format("{}: {}", _origin, reason));
  throw FormatError(fmt::format("{}: \"{}\": {}", _origin, _key, reason));
}

}  // namespace engine
