#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Scene.h"

namespace legacy {

// A scene that loads its files, in the background, before it is shown.
class FatherScene : public engine::Scene {
 public:
  // Told the percentage after each step, and 100 only when all is loaded.
  using ProgressListener = std::function<void(int percent)>;

  FatherScene();
  bool init() override;
  void onEnter() override;
  void onExit() override;

  // The armatures make the first half of the progress, the other files the second.
  void loadViewData(ProgressListener listener);

 protected:
  virtual void onKeyReleased(std::string_view key);

  std::vector<std::string> _resList;
  std::vector<std::string> _armatureList;

 private:
  void loadArmatureData();
  void readRes();

  size_t _resIndex = 0;
  size_t _armatureIndex = 0;
  ProgressListener _report;
};

}  // namespace legacy
