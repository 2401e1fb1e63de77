#pragma once

#include <initializer_list>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Files.h"
#include "engine/base/Geometry.h"

namespace engine {

// A read-only view of one value in a JSON document, which it keeps alive.
//
// Whatever is missing or of the wrong type throws a `FormatError` that says where. The place is the
// file's name, or the nearest `ORIGIN_KEY` member ("file:line") when the baker has left one.
class Json {
 public:
  static constexpr std::string_view ORIGIN_KEY = "@";

  static Json parse(std::string_view text, std::string_view fileName);
  static Json load(std::string_view assetPath);
  Json(std::shared_ptr<const nlohmann::json> document, std::string fileName);

  bool isNumber() const;
  bool isString() const;
  bool isArray() const;
  bool isObject() const;

  // T is bool, int, float, std::string, Vec2, Size ([x, y]) or Color ("#rrggbb", "#rrggbbaa").
  template <class T>
  T as() const;

  std::vector<Json> elements() const;
  std::vector<std::pair<std::string, Json>> members() const;

  Json operator[](std::string_view key) const;
  std::optional<Json> find(std::string_view key) const;
  bool has(std::string_view key) const { return find(key).has_value(); }

  template <class T>
  T get(std::string_view key) const {
    return (*this)[key].as<T>();
  }
  template <class T>
  T get(std::string_view key, T fallback) const {
    const std::optional<Json> member = find(key);
    return member ? member->as<T>() : fallback;
  }

  // The elements of the array under `key`; none when it is missing.
  std::vector<Json> list(std::string_view key) const;

  // The value that this text names.
  template <class T>
  T choose(std::initializer_list<std::pair<std::string_view, T>> choices) const {
    const std::string name = as<std::string>();
    for (const auto& [choice, value] : choices) {
      if (choice == name) return value;
    }
    fail("\"" + name + "\" is not a known value");
  }

  // Rejects any other member: a misspelt key is an error, not a silent default.
  void allowOnly(const std::vector<std::string_view>& keys) const;

  [[noreturn]] void fail(std::string_view reason) const;

 private:
  Json child(const nlohmann::json& value, std::string_view key) const;

  std::shared_ptr<const nlohmann::json> _document;
  const nlohmann::json* _value;
  std::string _origin;
  std::string _key;
};

template <>
bool Json::as<bool>() const;
template <>
int Json::as<int>() const;
template <>
float Json::as<float>() const;
template <>
std::string Json::as<std::string>() const;
template <>
Vec2 Json::as<Vec2>() const;
template <>
Size Json::as<Size>() const;
template <>
Color Json::as<Color>() const;

}  // namespace engine
