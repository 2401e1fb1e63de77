#pragma once

#include <atomic>

#include "engine/scene/Scene.h"

// The publication notice, and the gate that opens once the host has logged the player in. It stays
// at the bottom of the scene stack for the rest of the process.
class InfoScene : public engine::Scene {
 public:
  // Set by the host, on any thread.
  static inline std::atomic<bool> loginSuc = false;

  static InfoScene* create() { return engine::create<InfoScene>(); }
  bool init() override;

  // Any phase of a touch opens the gate.
  virtual void addButtonListener(engine::Node* sender, engine::TouchPhase type);

 private:
  bool _hasStartedLoad = false;
};
