#pragma once

#include <memory>

#include "legacy/app/SoundManager.h"

namespace legacy {

class FatherLayer;

enum class AppState { Menu, About, Playing, Paused, Result };

// What all screens share. It is made on first use and lives until `onDestory`; the host forwards
// its pause, resume and destroy events here.
class AppManager {
 public:
  static AppManager* getInstance();

  // Null before the first use and after a purge: for code that runs while things are torn down.
  static AppManager* existing() { return _appManager.get(); }

  static void purgeAppManager();

  AppManager();
  ~AppManager();

  void onPause();
  void onResume();

  // Saves the record and discards every singleton, this one included.
  void onDestory();

  bool isPlaying() const { return state == AppState::Playing; }

  SoundManager soundManager;
  AppState state = AppState::Menu;

  // Set by the layer that acts on a released key and cleared by the next press, so that one press
  // acts once.
  bool keyLock = false;

  FatherLayer* currentLayer = nullptr;  // the last to enter of those on stage

 private:
  static std::unique_ptr<AppManager> _appManager;
};

}  // namespace legacy
