#include "host/PointerInput.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/scene/Director.h"
#include "tests/support/Sketch.h"
#include "tools/drive/Driver.h"

namespace {

using engine::Director;
using testing::ElementsAre;

// A list that takes the wheel, and writes down that it did.
class WheelTaker : public engine::Node {
 public:
  WheelTaker(std::vector<std::string>& diary, std::string name)
      : _diary(diary), _name(std::move(name)) {
    setTouchEnabled(true);
    setContentSize({400, 400});
  }
  bool takesWheel(engine::Vec2 /*way*/) const override { return true; }
  void onTouch(engine::TouchPhase phase, const engine::Touch& /*touch*/) override {
    if (phase == engine::TouchPhase::Began) _diary.push_back(_name);
  }

 private:
  std::vector<std::string>& _diary;
  std::string _name;
};

SDL_Event motionTo(int x, int y) {
  SDL_Event event{};
  event.motion = {.type = SDL_MOUSEMOTION, .x = x, .y = y};
  return event;
}

SDL_Event wheelAt(int x, int y) {
  SDL_Event event{};
  event.wheel = {.type = SDL_MOUSEWHEEL, .y = -1, .preciseY = -1, .mouseX = x, .mouseY = y};
  return event;
}

// In one batch the pointer passes over a list, the wheel turns, and the pointer moves on to another
// list before the batch is read: the list that it was over scrolls.
TEST(PointerInputTest, TheWheelScrollsWhereThePointerWasWhenItTurned) {
  Sketch sketch;
  for (const auto& [name, x] : {std::pair{"left", 200.0f}, std::pair{"right", 680.0f}}) {
    auto* list = engine::make<WheelTaker>(sketch.diary, name);
    list->setPosition({x, 160});
    sketch.scene->addChild(list);
  }
  drive::Driver driver({.application = sketch.application()});
  driver.run("launch");
  const engine::Size design = Director::get().getDesignResolution();
  const host::Extent window{static_cast<int>(design.width), static_cast<int>(design.height)};
  const engine::Letterbox box(design, window.width, window.height);

  for (const SDL_Event& event : {motionTo(400, 360), wheelAt(400, 360), motionTo(880, 360),
                                 wheelAt(880, 360), motionTo(400, 360)}) {
    host::handlePointer(event, box, window);
  }
  EXPECT_THAT(sketch.diary, ElementsAre("left", "right"));
}

}  // namespace
