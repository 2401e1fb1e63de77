#pragma once

#include "core/VqScene.h"

// The title screen, shown once the start-up load is done.
class MyOpen : public vq::VqScene {
 public:
  static MyOpen* create() { return engine::create<MyOpen>(); }
  bool init() override;
};
