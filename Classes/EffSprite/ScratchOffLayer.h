#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"

namespace legacy {

// A scratch card: a finger rubs its cover away and reveals the picture beneath.
class ScratchOffLayer : public engine::Layer {
 public:
  enum Tag { CARD_TAG = 10001, PICTURE_TAG };

  void onEnter() override;
  void update(float dt) override;
  void onTouch(engine::TouchPhase phase, const engine::Touch& touch) override;
  bool swallowsTouches() const override { return false; }

 private:
  bool _firstFrame = true;
  engine::Handle<engine::Sprite> _cover;
  engine::Handle<engine::Sprite> _brush;
  engine::Handle<engine::RenderTexture> _card;
};

}  // namespace legacy
