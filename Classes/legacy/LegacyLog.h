/*
 * Gives the code in `legacy` one logger, the same object in every source file that includes it.
 */
#pragma once

#include "engine/base/Log.h"

namespace legacy {

inline constexpr engine::Logger legacyLog{"goldCatcher"};

}  // namespace legacy
