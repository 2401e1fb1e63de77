/*
 * Keeps the plain values of a character for other code to read and change. The setters do not
 * touch each other's values: a life of 0 does not set the dead flag, and life is not held below
 * the total.
 */
#pragma once

#include "legacy/sprites/AniSprite.h"

namespace legacy {

// An animated sprite with the attributes of a game character.
class ActionSprite : public AniSprite {
 public:
  void onEnter() override;

  // Does nothing here; a subclass with states of its own can override it.
  virtual void playStatus(const char*) {}
  void pauseGame(bool paused);

  // Hides it and leaves the removal to its owner.
  virtual void Remove();

  int getLevel() const { return _level; }
  void setLevel(int level) { _level = level; }
  float getWalkSpeed() const { return _walkSpeed; }
  void setWalkSpeed(float speed) { _walkSpeed = speed; }
  float getLife() const { return _life; }
  void setLife(float life) { _life = life; }
  float getTotalLife() const { return _totalLife; }
  void setTotalLife(float life) { _totalLife = life; }
  float getDamage() const { return _damage; }
  void setDamage(float damage) { _damage = damage; }
  bool getIsDead() const { return _isDead; }
  void setIsDead(bool dead) { _isDead = dead; }
  bool getCanRemove() const { return _canRemove; }
  // Sets the flag alone and does not hide the sprite, as `Remove` does.
  void setCanRemove(bool removable) { _canRemove = removable; }
  engine::Vec2 getTargetP() const { return _targetP; }
  void setTargetP(engine::Vec2 point) { _targetP = point; }

 private:
  int _level = 0;
  float _walkSpeed = 0;
  float _life = 0;
  float _totalLife = 0;
  float _damage = 0;
  bool _isDead = false;
  bool _canRemove = false;
  engine::Vec2 _targetP;
};

}  // namespace legacy
