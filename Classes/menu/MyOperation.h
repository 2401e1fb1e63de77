#pragma once

#include "core/VqScene.h"
#include "menu/shared/NicknamePrompt.h"

// The settings, laid over the main menu: sound, picture quality, the tutorial and the credits.
class MyOperation : public vq::VqScene {
 public:
  static MyOperation* create() { return engine::create<MyOperation>(); }

  bool init() override;
  void reinit(int menuType, std::function<void()> callback) override;

 private:
  void showSwitches();
  void replayTutorial();
  void close();

  std::function<void()> _back;
  engine::ui::Layout _ui;
  NicknamePrompt _nickname;
};
