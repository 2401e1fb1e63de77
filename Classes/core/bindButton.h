#pragma once

#include <functional>

#include "core/sound.h"
#include "engine/scene/Node.h"

// Makes a widget click when it is pressed, and call back when it is released under the finger.
// One that was hidden meanwhile does not: what it stood for has gone.
void bindButton(engine::Node* button, std::function<void()> callback,
                sound::SEList click = sound::SE_BUTTON);
