#pragma once

#include <functional>

#include "core/VqNode.h"
#include "data/Roster.h"
#include "engine/anim/Armature.h"
#include "game/world/HeroMotion.h"

// The runner: its lives, its looks, and its own motion by the rules of `HeroMotion.h`. It knows
// nothing of the course; the scene lands it, stops it and hurts it through the public fields.
// `type` is the hero that runs.
class MyHero : public vq::VqNode {
 public:
  class MyDragon;

  enum AnimationName {
    ANI_RUN,
    ANI_JUMP_UP,
    ANI_JUMP_DOWN,
    ANI_ROPE_THROW,
    ANI_ROPE_SWING,
    ANI_FLY,
    ANI_JUMP_TURN,
    ANI_RESURGENCE,
    ANI_JUMP_UPING,
    ANI_JUMP_ERDUAN  // the somersault
  };

  // The auras of a sprint, for `setAccelerated`. The first two are the same.
  enum SprintLook { LOOK_DEFAULT = -1, LOOK_SPRINT = 2, LOOK_HASTE = 9, LOOK_FAST = 11 };

  static constexpr int SELECTED = -1;  // the selected hero, at its own level
  static constexpr engine::Vec2 HAND_OEFFSET{59, 28};
  static constexpr float IMMUNITY_SECONDS = 3.15f;  // after a hit or a sprint
  static constexpr float GIANT_SCALE = 2;
  static constexpr float SMALL_SCALE = 0.7f;

  // Shared by every hero, and carried over from one fever and one run to the next.
  static inline motion::FeverFlight feverFlight;

  static MyHero* create(int hero, int level);
  bool init(int hero, int level);

  // One frame. `onStep` is called for each footstep.
  void run(float dt, const std::function<void()>& onStep = {});

  // Nothing plays before the first frame.
  void playAnimation(AnimationName name);

  // Starts to swing on an anchor; null only forgets the anchor.
  void setRopeing(engine::Node* anchor);

  // Lets go. The caller removes the hook.
  void endRopeing();

  // The throwing pose.
  void sendRope(bool on);

  // A hit is ignored while the hero is immune, sprinting or hidden; a shield takes it otherwise.
  void setHPOffset(int lives);

  void setAccelerated(bool on, int look = LOOK_DEFAULT);
  void setShield(bool on);
  void setAbsorbGold(bool on);
  void setBonusTime(bool isFever);
  void setBonusTimeEffect();
  void setDisappear(bool hidden);

  // Follows `giant` and `small`, keeping the feet where they are.
  void resize();

  // Clockwise from straight up.
  float heroAngleTo(const engine::Node* node) const;

  bool isOnSpringboardArc() const { return springPoint != NO_POINT; }

  float runTime = 0;
  int maxHp = 0;
  int hp = 0;
  bool shield = false;
  float vy = 0;
  bool onGround = false;
  int jumpCount = 0;  // air jumps used
  int maxJumps = 1;   // air jumps allowed
  engine::Handle<engine::Node> ropeAnchor;
  float ropeLength = -1;
  float hurtTime = -1;  // seconds of immunity left; negative when there is none
  bool disappeared = false;
  float catchUpSpeed = motion::TOP_CATCH_UP_SPEED;
  engine::Armature* armature = nullptr;
  MyDragon* dragon = nullptr;
  bool jumpRequest = false;
  bool ropeSent = false;
  bool giant = false;
  bool small = false;
  engine::Vec2 springPoint = NO_POINT;  // see `motion::springHeight`
  engine::Vec2 springStart = NO_POINT;
  bool absorbGold = false;
  bool accelerated = false;  // sprinting: the scene moves it
  bool dragonUp = false;
  float scrollSpeed = 0;
  std::function<void(int)> onJump;  // 0 from the ground, n for the n-th air jump
  float nextStepTime = 0;
  bool afterImage = false;  // the scene asks for the trail

 private:
  // MyHero.cpp
  void slideHome(float dt);
  void wearOffImmunity(float dt);
  void flyAsDragon(float dt);
  void serveJumpRequest();
  void jump(float speed, AnimationName animation, int ordinal);
  bool followSpringboardArc(float dt);
  void swing();
  void fall(float dt);
  void takeStep(const std::function<void()>& onStep);
  void endSprint();

  // MyHeroLooks.cpp
  void addFigure();
  bool isShowing(AnimationName name) const;
  void keepAnimationGoing();
  void blink();
  void leaveTrail(float dt);
  void showSprint(int look);
  void hideSprint();
  void cryOut() const;
};
