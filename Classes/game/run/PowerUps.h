#pragma once

#include "core/sound.h"
#include "game/run/Tally.h"

namespace run {

enum e_acceleratedType {
  ACC_ITEM_SPRINT,  // twice the speed, for as long as the loadout says
  ACC_SPRINT,
  ACC_HASTE,
  ACC_FAST,
  ACC_FEVER_DASH  // twice the speed, for a moment
};

// Seconds that count down. It runs for one more frame at 0, and is idle below.
class Countdown {
 public:
  bool isRunning() const { return _left >= 0; }
  float left() const { return _left; }

  void set(float seconds) { _left = seconds; }
  void extend(float seconds) { _left = std::max(_left, 0.0f) + seconds; }

  // Answers true in the frame in which it runs out.
  bool runsOut(float dt) { return isRunning() && (_left -= dt) < 0; }

 private:
  float _left = -1;
};

// The timed power-ups: coin conversion, magnet, sprint, giant form, and the escalator, which turns
// the gaps into clouds to walk on.
class PowerUps {
 public:
  PowerUps(Stage& stage, Tally& tally) : _stage(stage), _tally(tally) {}

  Countdown changeTime;
  Countdown magnetTime;  // setting it directly draws things in without the magnet's aura
  Countdown escalatorTime;
  bool changeWholeRun = false;

  bool isChanging() const { return changeWholeRun || changeTime.isRunning(); }
  bool isSprinting() const { return _sprintTime.isRunning(); }
  float sprintSpeed() const { return _sprintSpeed; }
  float giantSecondsLeft() const { return _giantTime.left(); }
  bool attracts() const;

  // Whether the hero breaks what it meets, and is not hurt by it.
  bool isbreaker() const { return _stage.isFever || isSprinting() || _giantTime.isRunning(); }

  void setAbsorbGoldTime(float seconds);
  void setBig();

  // Ignored while a sprint runs. The first and the last kind choose their own speed and length.
  // A boosted sprint is one that makes a higher score plausible.
  void setAcceleratedTime(e_acceleratedType kind, float speed = 0, float metres = 0,
                          bool boosted = false);

  // The treasure run's sprint, which each new one starts afresh.
  void startDash();

  // A sprint from before the start banner has its sound held back until a frame is played.
  sound::SEList takeHeldSound() { return std::exchange(_pendingSprintSound, sound::SE_NONE); }

  void countDown(float dt);

 private:
  void startSprint(float speed, float seconds, MyHero::SprintLook look);
  void announceSprint(sound::SEList effect);
  void endSprint();
  void endGiant();

  Stage& _stage;
  Tally& _tally;
  Countdown _sprintTime;
  Countdown _giantTime;
  float _sprintSpeed = 0;
  sound::SEList _pendingSprintSound = sound::SE_NONE;
};

}  // namespace run
