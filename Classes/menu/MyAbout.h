#pragma once

#include "core/VqScene.h"

// The credits, laid over the settings.
class MyAbout : public vq::VqScene {
 public:
  static MyAbout* create() { return engine::create<MyAbout>(); }
  bool init() override;
};
