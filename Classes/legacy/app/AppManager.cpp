/*
 * Creates the shared manager on first use, passes pause and resume on to the music, and takes the
 * singletons down again. Its constructor also brings up `DB`.
 */
#include "legacy/app/AppManager.h"

#include "legacy/LegacyLog.h"
#include "legacy/app/GameLoading.h"
#include "legacy/math/MathTool.h"
#include "legacy/storage/DB.h"

namespace legacy {

std::unique_ptr<AppManager> AppManager::_appManager;

AppManager* AppManager::getInstance() {
  // The pointer is set only after the constructor returns, so nothing called from there may ask
  // for the instance.
  if (!_appManager) _appManager = std::make_unique<AppManager>();
  return _appManager.get();
}

void AppManager::purgeAppManager() {
  _appManager.reset();
}

AppManager::AppManager() {
  legacyLog.debug("AppManager::AppManager");
  DB::getInstance();
}

AppManager::~AppManager() {
  legacyLog.debug("AppManager::~AppManager");
}

void AppManager::onPause() {
  soundManager.onPauseMusic();
  legacyLog.debug("AppManager::onPause");
}

void AppManager::onResume() {
  soundManager.onResumeMusic();
  legacyLog.debug("AppManager::onResume");
}

void AppManager::onDestory() {
  legacyLog.debug("AppManager::onDestory");
  DB::getInstance()->destory();
  MathTool::Destory();
  GameLoading::destory();
  // Must stay last: it deletes the object whose method is running.
  purgeAppManager();
}

}  // namespace legacy
