#pragma once

#include <array>
#include <string_view>

#include "core/VqNode.h"
#include "engine/anim/Armature.h"
#include "engine/tilemap/MapInfo.h"

// A dart, in screen coordinates: first a warning across the screen, then a flight from the right.
class MyDart : public vq::VqNode {
 public:
  enum Kind { DART_PLAIN, KIND_COUNT };

  static constexpr std::array<std::string_view, KIND_COUNT> TYPE_NAME{"darts"};
  static constexpr std::array<engine::Size, KIND_COUNT> TYPE_SIZE{{{40, 40}}};

  static constexpr float HEIGHT_ABOVE_RECORD = 27;

  static MyDart* create(int kind, const engine::MapObject& record);
  bool init(int kind, const engine::MapObject& record);

  // Sounds the alert and sets `warnRate`, `flySpeed` and `warnTime`.
  void initDart(float rate, float speed, float warning);
  void run(float dt);

  // The arithmetic of one frame. Answers true when the warning has given way to the flight.
  static bool advance(float& x, float& warning, float rate, float speed, float dt);

  float warnTime = 0;  // what is left of the warning, in px of course
  float warnRate = 0;  // px of it used up in a second
  float flySpeed = 0;
  bool hit = false;  // it has struck the hero, so it was not dodged

 private:
  engine::Armature* _armature = nullptr;
};
