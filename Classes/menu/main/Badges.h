#pragma once

#include "engine/ui/Layout.h"

namespace mainmenu {

// Marks each button of the main menu behind which something can be claimed or done.
void reloadReceiveIcon(const engine::ui::Layout& ui);

}  // namespace mainmenu
