#include "host/GameHost.h"

#include <malloc.h>

#include <stdexcept>
#include <utility>

#include "engine/audio/Audio.h"
#include "engine/base/Store.h"
#include "engine/scene/Director.h"
#include "host/Dialogs.h"

namespace host {
namespace {

using engine::Director;

// Left to itself the allocator learns to keep blocks as large as a decoded picture in its heap,
// where the holes that they leave stay resident.
void returnLargeBlocksToSystem() {
  constexpr int LARGE_BLOCK_BYTES = 256 << 10;
  constexpr int SPARE_HEAP_BYTES = 4 << 20;  // for what each frame takes and gives back
  mallopt(M_MMAP_THRESHOLD, LARGE_BLOCK_BYTES);
  mallopt(M_TRIM_THRESHOLD, SPARE_HEAP_BYTES);
}

}  // namespace

GameHost::GameHost(std::unique_ptr<engine::Application> application)
    : _application(std::move(application)) {
  returnLargeBlocksToSystem();
  if (!_application->applicationDidFinishLaunching()) {
    throw std::runtime_error("the game could not start");
  }
}

GameHost::~GameHost() {
  enterBackground();
  Director::get().reset();
}

void GameHost::step() {
  Director& director = Director::get();
  const engine::Handle<engine::Scene> before = director.getRunningScene();
  director.step(director.getAnimationInterval());
  // A change of scene hides the moment that a checkpoint takes, and never falls inside a run.
  if (director.getRunningScene() != before) engine::store::checkpoint();
  tellIfSaveFails();
}

// Once in a process, and never over another dialog: the store tries again with every write.
void GameHost::tellIfSaveFails() {
  Director& director = Director::get();
  if (_hasToldOfFailedSave || !engine::store::isFailing() || director.getDialog()) return;
  showSaveFailedDialog(engine::store::folder().string());
  _hasToldOfFailedSave = true;
}

void GameHost::enterBackground() {
  if (std::exchange(_isInBackground, true)) return;
  Director::get().input().cancelAll();
  _application->applicationDidEnterBackground();
  engine::audio::suspend();
  engine::store::checkpoint();
}

void GameHost::enterForeground() {
  if (!std::exchange(_isInBackground, false)) return;
  engine::audio::resume();
  _application->applicationWillEnterForeground();
}

}  // namespace host
