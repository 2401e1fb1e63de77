#pragma once

#include <functional>
#include <vector>

#include "engine/anim/Armature.h"
#include "engine/ui/Layout.h"
#include "menu/shared/SubScreen.h"

// The thirteen pages that each introduce a feature once. The screen that has the feature lays this
// one over itself; the menu type by which it was fetched chooses the page.
class MyHelp : public SubScreen {
 public:
  static MyHelp* create() { return engine::create<MyHelp>(); }

  bool init() override;
  void reinit(int menuType, std::function<void()> callback) override;

  // The two pointers, taken from the page that had them.
  engine::Armature* getFinger();
  engine::Armature* getLightRing();

 private:
  void close(int menuType);

  std::vector<engine::ui::Layout> _pages;
  engine::Handle<engine::Armature> _finger;
  engine::Handle<engine::Armature> _lightRing;
};
