#pragma once

#include <string_view>

#include "engine/ui/Widget.h"

namespace engine {
class Json;
}

namespace engine::ui {

// A new, pooled widget tree. Each file is parsed once. A bad file logs an error that names it and
// gives an empty panel. A root without a name is named after the file.
Widget* loadLayout(std::string_view path);

// Throws a `FormatError` for what `loadLayout` would reject. Opens no other file.
void checkLayout(const Json& layout);

}  // namespace engine::ui
