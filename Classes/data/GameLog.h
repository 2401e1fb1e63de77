#pragma once

#include "engine/base/Log.h"

inline constexpr engine::Logger gameLog{"vqGame"};
