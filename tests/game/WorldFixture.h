/*
 * Resets the save, coins and random numbers that world tests share, and matches positions with a
 * little room for float rounding.
 */
#pragma once

#include "data/SaveData.h"
#include "engine/base/Random.h"
#include "game/world/MyCoin.h"
#include "tests/support/Stage.h"

// An empty stage, a fresh save and an empty coin pool.
class WorldTest : public StageTest {
 protected:
  WorldTest() {
    SaveData::init();
    MyCoin::initCoins();
    // A fixed seed makes the draws, and so the counts tested against tolerances, repeat.
    engine::seedRandom(1);
  }

  template <class T>
  T* add(T* node) {
    scene->addChild(node);
    return node;
  }
};

MATCHER_P2(IsAt, x, y, "") {
  const engine::Vec2 position = arg->getPosition();
  *result_listener << "at " << position.x << ", " << position.y;
  return position.distanceTo({static_cast<float>(x), static_cast<float>(y)}) < 0.01f;
}
