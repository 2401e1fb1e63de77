#pragma once

#include <nlohmann/json.hpp>

#include "engine/base/Json.h"
#include "tools/bake/Source.h"

namespace bake {

using JsonValue = nlohmann::json;

// The member in which every object carries its "file:line" until it is written out.
inline const std::string ORIGIN{engine::Json::ORIGIN_KEY};

// Parses an object in JSON with comments. A key that an object has twice is an error.
JsonValue parseJsonSource(const Source& source);

std::string originOf(const JsonValue& object);

void removeOrigins(JsonValue& value);

}  // namespace bake
