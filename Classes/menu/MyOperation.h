#pragma once

#include "menu/shared/NicknamePrompt.h"
#include "menu/shared/SubScreen.h"

// The settings, laid over the main menu: sound, picture quality, the tutorial and the credits.
class MyOperation : public SubScreen {
 public:
  static MyOperation* create() { return engine::create<MyOperation>(); }

  bool init() override;
  void reinit(int menuType, std::function<void()> callback) override;

 private:
  void showSwitches();
  void replayTutorial();

  engine::ui::Layout _ui;
  NicknamePrompt _nickname;
};
