#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/RunScene.h"
#include "tests/support/Stage.h"
#include "tests/support/TempFolder.h"

// A fixture that plays the real run scenes, with a fresh save, on chunks written for the test.
class RunTest : public StageTest {
 public:
  enum Mode { CLASSIC, CLASSIC_CONTEST, EXTREME, EXTREME_CONTEST, TREASURE, TUTORIAL, MODE_COUNT };

  // One object of a chunk file.
  struct Thing {
    std::string group;
    int x;
    int y;
    int width = 40;
    int height = 40;
    std::string eventType{};
  };
  using Things = std::vector<Thing>;

  static constexpr int GROUND = 120;  // the top of the floor
  static constexpr int STANDING_Y = GROUND + 50;
  static constexpr int LONG = 200'000;  // px of course that no test gets to the end of
  static const Thing FLOOR;

  // Widgets of the main HUD.
  static constexpr int FLY = 14692, ROPE = 14694, JUMP = 14701, PAUSE = 14704;
  static constexpr int SPRINT_OFFER = 14742, REVIVE_PANEL = 22228, REVIVE = 22243, GIVE_UP = 22245;

  RunTest() { resetSave(); }

  static void resetSave();
  static run::RunRules rulesOf(Mode mode);
  static void wear(int equip, int level = 0, int slot = 0);

  // Writes a chunk file, and answers its name as a chunk source gives it.
  std::string writeChunk(const std::string& name, const Things& things, int width = LONG) const;

  // Puts a run on stage, with its hero at its place. No time has passed.
  void start(Mode mode, run::RunRules rules);
  void start(Mode mode, const Things& things = {FLOOR});
  void startOn(Mode mode, std::vector<std::string> chunks);

  run::World& world() { return runScene->world(); }
  run::Stage& stage() { return world().stage; }
  MyHero& hero() { return stage().hero; }
  run::Tally& tally() { return world().tally; }

  bool isShown(int tag);
  std::string textOf(int tag);

  // Real touches on a widget of the running scene. A press lasts for one frame.
  void hold(int tag);
  void letGo();
  void press(int tag);

  // Fails the test when it takes longer.
  void stepUntil(const std::function<bool()>& isDone, float seconds = 30);

  // Until the hero's middle has reached this x of the current chunk.
  void runTo(float x);

  void land();
  void dropOffScreen();
  void dieAndAwaitOffer();
  bool showsResult() const;

  using StageTest::FRAME;
  using StageTest::stepFrames;
  using StageTest::stepSeconds;

  engine::Handle<run::RunScene> runScene;

 private:
  engine::Node& widget(int tag);

  TempFolder _folder;
  engine::Vec2 _finger;
};
