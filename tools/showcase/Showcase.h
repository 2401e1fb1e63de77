#pragma once

#include <memory>

#include "engine/scene/Application.h"

// One scene with every drawing feature and widget of the engine, to look at after a change to it.
namespace showcase {

std::unique_ptr<engine::Application> start();

}  // namespace showcase
