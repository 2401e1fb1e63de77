#pragma once

#include <memory>

#include "engine/scene/Application.h"

namespace host {

// The host methods that the game calls.
void offerHostMethods();

// Offers them, and creates the game.
std::unique_ptr<engine::Application> startNinjaRunner();

}  // namespace host
