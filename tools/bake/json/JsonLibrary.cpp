/*
 * Files shared JSON by path or by style name, and hands out references into its own maps, which
 * stay good as long as the library does.
 */
#include "tools/bake/json/JsonLibrary.h"

#include <fmt/core.h>

namespace bake {

void JsonLibrary::add(const Source& source) {
  JsonValue root = parseJsonSource(source);
  if (!source.path().starts_with("shared/styles/")) {
    _files[source.path()] = std::move(root);
    return;
  }
  for (const auto& [name, style] : root.items()) {
    // The parser added this member to the root; it is no style.
    if (name == ORIGIN) continue;
    if (!style.is_object()) fail(originOf(root), fmt::format("\"{}\" is not an object", name));
    // emplace leaves a known style untouched, so the error can name both places.
    const auto [known, isNew] = _styles.emplace(name, style);
    if (isNew) continue;
    fail(originOf(style), fmt::format("\"{}\" is taken by {}", name, originOf(known->second)));
  }
}

const JsonValue& JsonLibrary::style(const std::string& name, const std::string& place) const {
  if (!_styles.contains(name)) fail(place, fmt::format("there is no style \"{}\"", name));
  return _styles.at(name);
}

const JsonValue& JsonLibrary::file(const std::string& path, const std::string& place) const {
  if (!_files.contains(path)) fail(place, fmt::format("there is no file {} to include", path));
  return _files.at(path);
}

}  // namespace bake
