#pragma once

#include <functional>
#include <string_view>

#include "engine/ui/Layout.h"
#include "menu/shared/SubScreen.h"

// What the three shops have in common: each is pushed over another screen, shows the top bar, and
// hands back when it is closed. Handlers only pay and leave a note, which `update` then acts on.
class ShopScene : public SubScreen {
 public:
  void reinit(int menuType, std::function<void()> callback) override;

 protected:
  void loadLayout(std::string_view path);
  void refreshTopBar() const;

  // Forgets whatever the last visit left open or pending.
  virtual void reset() = 0;

  engine::ui::Layout _ui;
};
