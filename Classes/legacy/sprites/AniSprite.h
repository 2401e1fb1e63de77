#pragma once

#include "engine/anim/Armature.h"

namespace legacy {

// An armature, and perhaps a second one above it, driven as one. Their files must have been loaded.
// Everything but `init` needs the main armature.
class AniSprite : public engine::Node {
 public:
  // For `durationTo` (frames of blending) and `loop` (0 or 1): as the movement was authored.
  static constexpr int AS_AUTHORED = -1;

  // Either name may be null. False when a named armature has not been loaded.
  virtual bool init(const char* name, int type, const char* overlayName);

  // Unless `both`, the overlay plays its own first movement.
  virtual void play(const char* movement, int durationTo, int loop, bool both);
  virtual void playByIndex(int index, int durationTo, int loop);
  virtual void stop();

  void setAnimationScale(float speed);
  float getAnimationScale() const { return _armature->getSpeed(); }
  int getCurFrameIndex() const { return _armature->currentFrame(); }
  void addBone(engine::Bone bone, std::string_view parentName);

  int getSpriteType() const { return _spriteType; }
  void setSpriteType(int type) { _spriteType = type; }

  engine::Armature* armature() const { return _armature; }
  engine::Armature* overlayArmature() const { return _overlayArmature; }

 protected:
  virtual void animationEvent(engine::Armature*, engine::Armature::Event, const std::string&) {}

  // Those that there are.
  std::vector<engine::Armature*> armatures() const;

 private:
  engine::Armature* addArmature(const char* name, int zOrder);

  engine::Armature* _armature = nullptr;
  engine::Armature* _overlayArmature = nullptr;
  int _spriteType = 0;
};

}  // namespace legacy
