#pragma once

#include "engine/anim/Armature.h"

// The effect armatures, and the sparkle that marks a button whose reward can be claimed.
namespace eff {

// An UP and a DOWN are the front and the back half of one effect around the hero.
enum list : int {
  EFF_CHANGE,
  EFF_FAST_DOWN,
  EFF_FAST_UP,
  EFF_FEVERTIME,
  EFF_FLY,
  EFF_HASTE_DOWN,
  EFF_HASTE_UP,
  EFF_MAGNET_DOWN,
  EFF_MAGNET_UP,
  EFF_REVIVE_DOWN,
  EFF_REVIVE_UP,
  EFF_SPEED_DOWN,
  EFF_SPEED_UP,
  EFF_SPRINT_DOWN,
  EFF_SPRINT_UP,
  EFF_UNMATCHED_DOWN,
  EFF_UNMATCHED_UP,
  EFF_EFFECT_13,  // the caller plays "boom", "run/down", "jump" or "jumpjump"
  EFF_NONE
};

// A new armature, already playing and centred on its position; null for `EFF_NONE`.
engine::Armature* getEffect(list effect);

// A and D circle a square button, B a wide capsule and C a round button. Each can be repeated.
void setReceiveButtonEffectA(engine::Node* button);
void setReceiveButtonEffectB(engine::Node* button);
void setReceiveButtonEffectC(engine::Node* button);
void setReceiveButtonEffectD(engine::Node* button);
void removeReceiveButtonEffect(engine::Node* button);

}  // namespace eff
