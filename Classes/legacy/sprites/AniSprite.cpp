/*
 * Drives a main armature and an optional overlay through one set of calls. `init` creates them and
 * has to succeed first, as `play` and `addBone` use the main one unchecked. Stopping, speed and
 * playing by index go through `armatures`, which leaves out a missing one.
 */
#include "legacy/sprites/AniSprite.h"

namespace legacy {

using namespace engine;

namespace {

constexpr int OVERLAY_Z = 10;

Armature::Manner mannerOf(int durationTo, int loop) {
  Armature::Manner manner;
  // A negative value leaves the default of the manner in place; a loop of 0 plays once and one
  // above 0 repeats.
  if (loop >= 0) manner.loop = loop > 0;
  if (durationTo >= 0) manner.blend = durationTo / Armature::FRAMES_PER_SECOND;
  return manner;
}

}  // namespace

bool AniSprite::init(const char* name, int type, const char* overlayName) {
  setCascading(true);  // so that `setOpacity` reaches both armatures
  if (name) {
    _spriteType = type;
    _armature = addArmature(name, 0);
    if (!_armature) return false;
    // Only the main armature reports its events; the overlay gets no listener.
    _armature->setListener(std::bind_front(&AniSprite::animationEvent, this));
  }
  if (overlayName) _overlayArmature = addArmature(overlayName, OVERLAY_Z);
  return !overlayName || _overlayArmature;
}

Armature* AniSprite::addArmature(const char* name, int zOrder) {
  if (!Armature::exists(name)) return nullptr;
  Armature* armature = Armature::create(name);
  addChild(armature, zOrder);
  return armature;
}

std::vector<Armature*> AniSprite::armatures() const {
  std::vector all{_armature, _overlayArmature};
  std::erase(all, nullptr);
  return all;
}

void AniSprite::play(const char* movement, int durationTo, int loop, bool both) {
  if (!movement) return;
  _armature->play(movement, mannerOf(durationTo, loop));
  if (!_overlayArmature) return;
  if (both) {
    _overlayArmature->play(movement, mannerOf(durationTo, loop));
  } else {
    // `durationTo` and `loop` belong to the named movement and do not reach the overlay here.
    _overlayArmature->playByIndex(0);
  }
}

void AniSprite::playByIndex(int index, int durationTo, int loop) {
  for (Armature* armature : armatures()) armature->playByIndex(index, mannerOf(durationTo, loop));
}

void AniSprite::stop() {
  for (Armature* armature : armatures()) armature->stop();
}

void AniSprite::setAnimationScale(float speed) {
  for (Armature* armature : armatures()) armature->setSpeed(speed);
}

void AniSprite::addBone(Bone bone, std::string_view parentName) {
  _armature->addBone(std::move(bone), parentName);
}

}  // namespace legacy
