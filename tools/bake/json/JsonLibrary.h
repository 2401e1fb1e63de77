#pragma once

#include <map>
#include <string>

#include "tools/bake/json/JsonSource.h"

namespace bake {

// The JSON that sources can start from: the named styles, and the files that they may include.
class JsonLibrary {
 public:
  // Each member of a file in shared/styles is a style. Any other file can be included.
  void add(const Source& source);

  // Both throw, naming `place`, when there is no such thing.
  const JsonValue& style(const std::string& name, const std::string& place) const;
  const JsonValue& file(const std::string& path, const std::string& place) const;

 private:
  std::map<std::string, JsonValue> _styles;
  std::map<std::string, JsonValue> _files;
};

}  // namespace bake
