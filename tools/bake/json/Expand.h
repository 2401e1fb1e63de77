#pragma once

#include "tools/bake/json/JsonLibrary.h"

namespace bake {

// The source with its styles, includes, repeats and placeholders written out.
JsonValue expandJson(const Source& source, const JsonLibrary& library);

}  // namespace bake
