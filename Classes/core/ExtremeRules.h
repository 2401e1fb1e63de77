#pragma once

#include <string_view>

#include "engine/scene/Node.h"

// The panel with the rules of the extreme run, over the mode choice or over the first extreme run.
// Closing it marks the rules as read.
engine::Node* addExtremeRules(engine::Node& parent, int zOrder, std::string_view name);
