/*
 * Runs the frame loop on a simulated screen and checks how a sudden change of position is drawn.
 * The game moves a runner in fixed steps, and frames between two steps are drawn at a fraction of
 * the way. Halfway through, the runner jumps back or a new scene replaces him, and each frame's
 * position is noted for the test to go through afterwards.
 */
#include <gmock/gmock.h>

#include <vector>

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "host/FrameLoop.h"
#include "host/SimulatedScreen.h"

namespace {

using engine::Director;
using namespace std::chrono_literals;
using Clock = host::Screen::Clock;

constexpr Clock::duration STEP = Clock::duration(1s) / 60;
constexpr float SPEED = 1000;  // points a second
// How far the runner gets in one step, about 16.7 points.
constexpr float STRIDE = SPEED / 60;
constexpr int JUMP_STEP = 300;

class Runner : public engine::Node {
 public:
  static Runner* create() { return engine::make<Runner>(); }
  Runner() { scheduleUpdate(); }
  void update(float dt) override { setPositionX(getPositionX() + SPEED * dt); }
};

enum class Jump { Back, ToAnotherScene };

// A runner on the move, who in one step goes back to where he set out, or gives way to another
// runner there in a new scene.
class JumpingGame final : public host::Game {
 public:
  JumpingGame(host::SimulatedScreen& screen, Jump jump) : _screen(screen), _jump(jump) {
    Director::get().runWithScene(sceneWithRunner());
  }
  // The director is shared by the whole program, so the scene must not outlive this game.
  ~JumpingGame() override { Director::get().reset(); }

  bool isOver() const override { return _steps >= 2 * JUMP_STEP; }
  bool isInBackground() const override { return false; }
  void waitInBackground() override {}

  void step() override {
    // The jump comes before the director's step, so the runner has already moved on from 0 by one
    // stride when this step ends.
    if (++_steps == JUMP_STEP) jump();
    Director::get().step(std::chrono::duration<float>(STEP).count());
  }

  void draw(float stepFraction) override {
    // Notes where the runner is drawn and where the last step left him.
    drawn.push_back({_runner->toWorldAt(stepFraction).tx, _runner->toWorld().tx});
    _screen.draw();
  }

  struct Drawn {
    float x;
    float lastStepX;
  };
  std::vector<Drawn> drawn;

 private:
  engine::Scene* sceneWithRunner() {
    engine::Scene* scene = engine::Scene::create();
    _runner = Runner::create();
    scene->addChild(_runner);
    return scene;
  }

  void jump() {
    if (_jump == Jump::Back) return _runner->setPositionX(0);
    Director::get().replaceScene(sceneWithRunner());
  }

  host::SimulatedScreen& _screen;
  Jump _jump;
  Runner* _runner = nullptr;
  int _steps = 0;
};

class FrameLoopJumpTest : public testing::TestWithParam<Jump> {};

TEST_P(FrameLoopJumpTest, IsDrawnWhereTheRunnerIsWithoutASlide) {
  // At 144 frames to 60 steps a second, there are more than two frames to a step, so many fall
  // between steps.
  host::SimulatedScreen screen({.hertz = 144});
  JumpingGame game(screen, GetParam());
  host::FrameLoop(screen, STEP).run(game);
  bool hasJumped = false;
  for (size_t i = 1; i < game.drawn.size(); ++i) {
    const auto [x, lastStepX] = game.drawn[i];
    hasJumped = hasJumped || lastStepX < game.drawn[i - 1].lastStepX;
    // A frame may trail the last step by one stride at most. A slide back from almost 5000 to the
    // start would be drawn far ahead of it.
    EXPECT_LE(x, lastStepX) << i;
    EXPECT_GE(x, lastStepX - STRIDE - 0.01f) << i;
  }
  // Without a jump the checks above would prove nothing about one.
  EXPECT_TRUE(hasJumped);
}

INSTANTIATE_TEST_SUITE_P(Jumps, FrameLoopJumpTest,
                         testing::Values(Jump::Back, Jump::ToAnotherScene), [](const auto& info) {
                           return info.param == Jump::Back ? "Back" : "ToAnotherScene";
                         });

}  // namespace
