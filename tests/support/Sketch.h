#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Application.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"

// A stand-in for the game, for tests of what runs it: one scene, and a diary of what it hears.
struct Sketch {
  class App : public engine::Application {
   public:
    explicit App(Sketch& sketch) : _sketch(sketch) {}

    bool applicationDidFinishLaunching() override {
      engine::Director::get().runWithScene(_sketch.scene);
      return true;
    }
    void applicationDidEnterBackground() override { _sketch.diary.push_back("background"); }
    void applicationWillEnterForeground() override { _sketch.diary.push_back("foreground"); }

   private:
    Sketch& _sketch;
  };

  // It writes "NAME" in the diary when it is pressed, and "NAME cancelled" when that is called off.
  engine::ui::Button* addButton(const std::string& name, engine::Vec2 position,
                                engine::Node* parent = nullptr) {
    auto* button = engine::make<engine::ui::Button>();
    button->setName(name);
    button->setSize({100, 100});
    button->setPosition(position);
    button->setTouchListener([this, name](auto*, engine::TouchPhase phase, const auto&) {
      if (phase == engine::TouchPhase::Ended) diary.push_back(name);
      if (phase == engine::TouchPhase::Cancelled) diary.push_back(name + " cancelled");
    });
    (parent ? parent : scene.get())->addChild(button);
    return button;
  }

  std::function<std::unique_ptr<engine::Application>()> application() {
    return [this] { return std::make_unique<App>(*this); };
  }

  std::vector<std::string> diary;
  engine::Handle<engine::Scene> scene = engine::Scene::create();
};
