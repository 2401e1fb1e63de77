#pragma once

#include <functional>

#include "engine/scene/Node.h"

namespace engine {
class Json;
}

namespace engine::ui {

// One element of a layout file, checked and ready: each call builds a new, pooled tree.
using Blueprint = std::function<Node*()>;

// Throws a `FormatError` that says where. Opens no file and makes no node.
Blueprint readBlueprint(const Json& layout);

}  // namespace engine::ui
