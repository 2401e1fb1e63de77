#pragma once

#include "core/Pausing.h"
#include "engine/scene/Scene.h"
#include "game/MyPause.h"
#include "game/run/InputQueue.h"
#include "game/run/World.h"
#include "game/world/MyPet.h"

namespace run {

// The base of the six run scenes: the world, the buttons, the pause and the way to the result
// scene. Each scene's `update` puts the steps of its own frame in order.
//
// A scene is built in two phases. Its constructor only wires the pieces together; `init` starts the
// run, which counts it and uses up what the player has brought.
class RunScene : public engine::Scene, public Pausable {
 public:
  using buttonAct = run::buttonAct;
  using bgList = run::bgList;
  using e_skillType = run::e_skillType;
  using e_acceleratedType = run::e_acceleratedType;

  // The run that is on stage, or null.
  static RunScene* running();

  bool init() override;
  void pauseGame() override { _pauseRequested = true; }

  // The state of the run: the hero, the chunks, the speed, the darts, the totals.
  World& world() { return _world; }
  const World& world() const { return _world; }

  bool hasEnded() const { return _hasEnded; }

 protected:
  RunScene(RunRules rules, Runner runner = {});

  // The second phase, for the scenes' factories. Null when it fails.
  template <class Scene>
  static Scene* started(Scene* scene) {
    return scene->init() ? scene : nullptr;
  }

  template <class Scene>
  static Scene* named(Scene* scene, std::string_view name) {
    if (scene) scene->setName(name);
    return scene;
  }

  void addPet();

  // --- Steps of a frame ---

  // Answers true when it has opened the pause panel, or tried to.
  bool servePauseRequest();

  // Takes away a pause panel that has counted down.
  void removePauseMenu();

  // The music and the start banner when they are due, the clock, and the pet.
  void beginFrame(float dt);

  // The oldest of the queued codes, and no more.
  void serveInput();

  // Lays the next chunk once the current one ends on screen.
  void chainChunks();

  // One build step for the chunks to come, if this frame has time to spare.
  void buildAhead();

  // Hands over to the result scene. Only the first call counts.
  void endRun();
  std::function<void()> runEnder();

  // --- What a scene may add ---

  virtual void serve(buttonAct act);
  virtual bool mayPause() const { return true; }
  virtual void completeRecord(EndParameters& /*record*/) {}
  virtual void reportProgress() const {}

  World _world;
  Stage& _stage = _world.stage;
  InputQueue _input;

 private:
  void onPauseButton();
  void addPauseMenu();
  void startMusic();
  void showStartBanner();

  engine::Handle<MyPause> _pauseMenu;
  MyPet* _pet = nullptr;
  int64_t _frameStartMillis = 0;
  bool _firstFrame = true;
  bool _pauseRequested = false;
  bool _hasEnded = false;
};

}  // namespace run
