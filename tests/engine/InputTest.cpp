/*
 * Checks which node a finger or a key reaches, and which phases that node hears until its press
 * ends or is cancelled. Pads on a scene log their phases, the tests drive `input` by finger id or
 * key name, and the logs are then compared, mostly as whole sequences, so that a stray extra phase
 * fails too. Several tests change the scene in the middle of a press, where down and up could
 * otherwise reach different nodes.
 */
#include <functional>

#include "engine/scene/ClippingNode.h"
#include "engine/scene/DrawNode.h"
#include "tests/support/Stage.h"

namespace {

using namespace engine;
using enum TouchPhase;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

constexpr Vec2 LEFT{50, 50};
constexpr Vec2 RIGHT{250, 50};

// A square that notes what it is told.
struct Pad : Node {
  void onTouch(TouchPhase phase, const Touch&) override {
    phases.push_back(phase);
    // Comes after the push, so that a pad which removes itself still logs the phase that made it
    // go.
    if (removesItself) removeFromParent();
  }
  bool answersKey(std::string_view name) const override { return name == key; }

  std::vector<TouchPhase> phases;
  std::string key;
  bool removesItself = false;
};

struct InputTest : StageTest {
  // `centre` is in the parent's space, and the square reaches 50 points to each side of it: LEFT
  // covers 0 to 100 in x and y. The handle lets a test read the phases after the pad has left its
  // parent.
  Handle<Pad> addPad(Vec2 centre, int z = 0, Node* parent = nullptr) {
    Pad* pad = make<Pad>();
    pad->setContentSize({100, 100});
    pad->setPosition(centre - Vec2{50, 50});
    pad->setTouchEnabled(true);
    (parent ? parent : scene.get())->addChild(pad, z);
    return pad;
  }
};

TEST_F(InputTest, ASceneThatIsLeavingCompletesNoMorePresses) {
  const auto pad = addPad(LEFT);
  input.touchDown(0, LEFT);
  director.pushScene(Scene::create());
  input.touchUp(0, LEFT);
  // A pad that still took touches would log a second Began here.
  input.touchDown(0, LEFT);
  EXPECT_THAT(pad->phases, ElementsAre(Began, Cancelled));
}

TEST_F(InputTest, TheTopmostVisibleActiveNodeTakesATouch) {
  const auto bottom = addPad(LEFT);
  // Its z of -1 puts it behind its own parent, so it is reached last.
  const auto under = addPad(LEFT, -1, bottom);
  const auto paused = addPad(LEFT, 1);
  const auto hidden = addPad(LEFT, 2);
  const auto top = addPad(LEFT, 2);
  paused->pause();
  hidden->setVisible(false);
  EXPECT_EQ(input.targetAt(LEFT), top.get());
  // Next in line would be `hidden` at 2 and `paused` at 1; both are passed over for `bottom` at 0.
  top->setTouchEnabled(false);
  EXPECT_EQ(input.targetAt(LEFT), bottom.get());
  bottom->setTouchEnabled(false);
  EXPECT_EQ(input.targetAt(LEFT), under.get());
  EXPECT_EQ(input.targetAt(RIGHT), nullptr);
}

TEST_F(InputTest, WhatIsClippedAwayCannotBeTouched) {
  DrawNode* stencil = DrawNode::create();
  // The pad reaches to x = 100 but shows only up to 40, so a touch at x = 30 hits and LEFT, at 50,
  // misses.
  stencil->drawSolidRect({{}, {40, 100}}, WHITE);
  ClippingNode* window = ClippingNode::create(stencil);
  scene->addChild(window);
  const auto pad = addPad(LEFT, 0, window);
  EXPECT_EQ(input.targetAt({30, 50}), pad.get());
  EXPECT_EQ(input.targetAt(LEFT), nullptr);
}

TEST_F(InputTest, EachFingerKeepsItsNodeWhateverBecomesOfIt) {
  const auto hidden = addPad(LEFT);
  const auto paused = addPad(RIGHT);
  const auto removed = addPad({450, 50});
  removed->removesItself = true;
  input.touchDown(0, LEFT);
  input.touchDown(1, RIGHT);
  input.touchDown(2, {450, 50});
  hidden->setVisible(false);
  paused->pause();
  // All three fingers finish over RIGHT, yet the hidden pad at LEFT hears its finger to the end.
  for (const int id : {0, 1, 2}) {
    input.touchMove(id, RIGHT);
    input.touchUp(id, RIGHT);
  }
  EXPECT_THAT(hidden->phases, ElementsAre(Began, Moved, Ended));
  EXPECT_THAT(paused->phases, ElementsAre(Began, Cancelled));
  EXPECT_THAT(removed->phases, ElementsAre(Began));
}

TEST_F(InputTest, KeysPressLikeFingersAndOtherwiseGoToListeners) {
  const auto jump = addPad(LEFT);
  const auto hook = addPad(RIGHT);
  jump->key = "Space";
  hook->key = "Z";
  std::vector<std::string> released;
  scene->setKeyListener([&](std::string_view key, bool isPressed) {
    if (!isPressed) released.emplace_back(key);
  });

  input.keyDown("Z");
  input.keyDown("Space");
  input.keyUp("Space");
  // Z is still held here, so its press is cancelled, and the later keyUp reaches neither the pad
  // nor the listener.
  input.cancelAll();
  input.keyUp("Z");
  EXPECT_THAT(jump->phases, ElementsAre(Began, Ended));
  EXPECT_THAT(hook->phases, ElementsAre(Began, Cancelled));
  EXPECT_THAT(released, IsEmpty());

  // With `jump` covered, Space no longer presses it, and the release goes to the listener instead.
  const auto cover = addPad(LEFT, 1);
  input.keyDown("Space");
  input.keyUp("Space");
  EXPECT_EQ(jump->phases.size(), 2u);
  EXPECT_THAT(cover->phases, IsEmpty());
  EXPECT_THAT(released, ElementsAre("Space"));
}

// Between a key's going down and its release, the button that it went down on is covered by a
// panel, hidden, or taken off with its screen; or a key that no button took comes up on another
// screen than it went down on.
TEST_F(InputTest, AKeyHeldAcrossAChangeOfPanelOrScreenPressesNothing) {
  using Change = std::function<void(Pad&)>;
  const Change changes[] = {
      [this](Pad&) { addPad(LEFT, 1); },
      [](Pad& button) { button.setVisible(false); },
      [this](Pad&) { show(Scene::create()); },
  };
  for (const Change& change : changes) {
    // Set before the button is added, as addPad puts pads into `scene`. A fresh scene also keeps
    // the first round's panel off later buttons.
    show(scene = Scene::create());
    const auto button = addPad(LEFT);
    button->key = "Enter";
    input.keyDown("Enter");
    change(*button);
    input.keyUp("Enter");
    EXPECT_THAT(button->phases, Not(Contains(Ended)));
  }

  std::vector<std::string> released;
  const auto listen = [&](Scene* listener) {
    listener->setKeyListener([&](std::string_view key, bool isPressed) {
      if (!isPressed) released.emplace_back(key);
    });
  };
  listen(scene);
  input.keyDown("Back");
  Scene* next = Scene::create();
  // Listens too, so that a release handed to the new screen would show up in `released`.
  listen(next);
  show(next);
  input.keyUp("Back");
  EXPECT_THAT(released, IsEmpty());
}

}  // namespace
