#pragma once

#include "core/gamemenu.h"
#include "engine/ui/Layout.h"
#include "tests/game/WorldFixture.h"

// For what a run shows over itself or after itself, with blank screens in place of the menus.
class RunScreenTest : public WorldTest {
 protected:
  RunScreenTest() {
    const auto blank = [this] { return engine::make<BlankScreen>(opened); };
    gamemenu::setFactories(
        {.screens = {{gamemenu::MENU_MAIN, blank}, {gamemenu::MENU_DRAW, blank}}});
  }
  ~RunScreenTest() override {
    gamemenu::end();
    gamemenu::setFactories({});
  }

  engine::ui::Layout ui() const { return {director.getRunningScene()}; }

  void press(int tag) {
    const engine::Node* widget = ui().get(tag);
    tap(widget->convertToWorldSpace(widget->getContentSize().centre()));
    stepFrames(1);
  }

  std::vector<int> opened;  // menu types, in order

 private:
  struct BlankScreen : vq::VqScene {
    explicit BlankScreen(std::vector<int>& diary) : diary(diary) {}
    void reinit(int type, std::function<void()>) override { diary.push_back(type); }
    std::vector<int>& diary;
  };
};
