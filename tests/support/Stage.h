/*
 * Puts an empty scene on the shared director, lets tests advance it by fixed frames and touch it,
 * and resets the director at the end.
 */
#pragma once

#include <gmock/gmock.h>

#include <cmath>

#include "engine/scene/Director.h"

// A fixture with an empty scene on stage.
class StageTest : public testing::Test {
 protected:
  static constexpr float FRAME = 1.0f / 60;

  StageTest() { show(scene); }
  ~StageTest() override { director.reset(); }

  // Puts another scene on stage.
  void show(engine::Scene* next) {
    director.replaceScene(next);
    director.step(0);
  }

  void stepFrames(int count) {
    while (count-- > 0) director.step(FRAME);
  }
  // Rounds, since a quotient such as 0.1 / FRAME may fall just short of 6 in floats, and a cast
  // alone would then drop a frame.
  void stepSeconds(float seconds) { stepFrames(static_cast<int>(std::lround(seconds / FRAME))); }

  void tap(engine::Vec2 point) {
    input.touchDown(0, point);
    input.touchUp(0, point);
  }

  engine::Director& director = engine::Director::get();
  engine::Input& input = director.input();
  engine::Handle<engine::Scene> scene = engine::Scene::create();
};
