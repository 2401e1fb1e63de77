#pragma once

#include "legacy/layers/FatherLayer.h"

namespace legacy {

// The menu: the title among drifting clouds and balloons, over the help, start and about buttons.
class MenuUI : public FatherLayer {
 public:
  static constexpr std::string_view LAYOUT = "ui/MenuLay.csb";  // a name only: it is never loaded
  enum Tag { HELP_BUTTON = 50, START_BUTTON, ABOUT_BUTTON };

  static MenuUI* createLayer(bool dim, bool hasLayout, std::string_view file);

  void onEnter() override;
  void update(float dt) override;

  void addButtonListener(Widget* sender, engine::TouchPhase phase) override;
  void addImageListener(Widget* sender, engine::TouchPhase phase) override;
  void addOtherListener(Widget* sender, engine::TouchPhase phase) override;
  void onKeyReleased(std::string_view key) override;

 private:
  bool logWithLayoutIfEnded(std::string_view what, Widget* sender, engine::TouchPhase phase) const;
  void openAbout(bool isHelp);

  float _cloudTimer = 0;
  float _cloudInterval = 5;
  float _ballTimer = 9;
  float _ballInterval = 10;
};

}  // namespace legacy
