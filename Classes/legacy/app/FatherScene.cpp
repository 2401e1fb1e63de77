/*
 * Loads a scene's files one after another and reports the progress. `loadViewData` clears out the
 * loaded armatures and textures, then `loadArmatureData` works through `_armatureList` and hands
 * over to `readRes` for `_resList`. Each background load calls the same method again when it is
 * done, and the two indices remember where to go on. A subclass must fill the lists before the
 * load starts.
 */
#include "legacy/app/FatherScene.h"

#include "engine/anim/Armature.h"
#include "legacy/LegacyLog.h"

namespace legacy {

using namespace engine;

namespace {

constexpr int HALF = 50;  // percent

int shareOfHalf(size_t index, size_t count) {
  // Multiplied before the division, which drops the fraction: 1 of 3 gives 16. `count` must not be
  // zero; callers make sure that `index` is below it.
  return static_cast<int>(index * HALF / count);
}

}  // namespace

FatherScene::FatherScene() {
  setKeyListener([this](std::string_view key, bool isPressed) {
    if (!isPressed) onKeyReleased(key);
  });
}

bool FatherScene::init() {
  if (!Scene::init()) return false;
  legacyLog.debug("FatherScene::init");
  return true;
}

void FatherScene::onEnter() {
  Scene::onEnter();
  legacyLog.debug("FatherScene::onEnter");
}

void FatherScene::onExit() {
  _resList.clear();
  _armatureList.clear();
  Scene::onExit();
  legacyLog.debug("FatherScene::onExit");
}

void FatherScene::onKeyReleased(std::string_view) {
  legacyLog.debug("FatherScene::onKeyReleased");
}

void FatherScene::loadViewData(ProgressListener listener) {
  _report = std::move(listener);
  _resIndex = _armatureIndex = 0;
  Armature::removeAllFiles();
  Texture::purge();
  loadArmatureData();
}

void FatherScene::loadArmatureData() {
  if (_armatureIndex >= _armatureList.size()) return readRes();
  _report(shareOfHalf(_armatureIndex, _armatureList.size()));
  // The index moves on before the callback can come back here, and the handle keeps the scene
  // alive until it does.
  Armature::addFileInBackground(_armatureList[_armatureIndex++],
                                [self = Handle(this)] { self->loadArmatureData(); });
}

void FatherScene::readRes() {
  while (_resIndex < _resList.size()) {
    _report(HALF + shareOfHalf(_resIndex, _resList.size()));
    const std::string& file = _resList[_resIndex++];
    if (file.ends_with(".plist")) {
      frames::addSheet(file);
    } else if (file.ends_with(".ExportJson")) {
      Armature::addFile(file);
    } else {
      // Only these files load in the background, so the loop stops here and the callback resumes
      // it. Sheets and armatures load at once within the loop.
      return Texture::loadInBackground(file, [self = Handle(this)] { self->readRes(); });
    }
  }
  legacyLog.debug("LoadingFinish");
  _report(2 * HALF);
}

}  // namespace legacy
