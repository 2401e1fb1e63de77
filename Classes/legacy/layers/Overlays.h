#pragma once

#include "legacy/layers/FatherLayer.h"

namespace legacy {

// A layer over another. It logs the touches that end on its widgets under its own name.
class Overlay : public FatherLayer {
 public:
  void addButtonListener(Widget* sender, engine::TouchPhase phase) override;
  void addImageListener(Widget* sender, engine::TouchPhase phase) override;
  void addOtherListener(Widget* sender, engine::TouchPhase phase) override;

 protected:
  explicit Overlay(std::string_view logName) : _logName(logName) {}

  virtual void onButton(int tag) = 0;

  // A layout that could not be read leaves a dim layer without buttons. A close button then stands
  // in for the one with `tag`, so that the round can go on.
  void addCloseIfButtonless(int tag);

 private:
  std::string _logName;
};

// The help or the about picture, over the menu.
class AboutUI : public Overlay {
 public:
  static AboutUI* createLayer(bool isHelp);
  AboutUI() : Overlay("AboutUI") {}

  void onEnter() override;
  void onExit() override;

 protected:
  void onButton(int tag) override;

 private:
  bool _isHelp = false;
};

class Pause : public Overlay {
 public:
  enum Tag { RESTART_BUTTON = 43, MENU_BUTTON, RESUME_BUTTON };

  static Pause* createLayer(bool dim, bool hasLayout, std::string_view file);
  Pause() : Overlay("Pause") {}

  void onEnter() override;

 protected:
  void onButton(int tag) override;
};

// The result of a game.
class EndUI : public Overlay {
 public:
  enum Tag { CLOSE_BUTTON = 56, MENU_BUTTON, AGAIN_BUTTON, BEST_TEXT = 67, SCORE_TEXT };

  static EndUI* createLayer(bool dim, bool hasLayout, std::string_view file);
  EndUI() : Overlay("EndUI") {}

  void onEnter() override;

 protected:
  void onButton(int tag) override;
};

}  // namespace legacy
