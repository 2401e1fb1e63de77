#pragma once

#include <string_view>
#include <vector>

#include "engine/anim/Armature.h"
#include "engine/anim/ParticleSystem.h"
#include "game/run/ChunkChain.h"
#include "game/run/ZOrder.h"
#include "game/world/ShowNumber.h"

namespace run {

// An armature that plays once over the middle of the screen.
struct Banner {
  std::string_view file;
  std::string_view movement;
};

// What a run only shows; play never depends on it. Points are on the screen. Effects on the course
// hang on the current chunk, so they scroll with it, and each removes itself when it is done.
class Effects {
 public:
  Effects(engine::Node& scene, const ChunkChain& course) : _scene(scene), _course(course) {}

  void addSmokeEffect(engine::Vec2 point);

  // In high quality only.
  void addBoomEffect(engine::Vec2 point);
  void addSparkleEffect(engine::Vec2 point);
  void addDust(std::string_view movement, engine::Vec2 point);

  void showNumber(engine::Vec2 point, ShowNumber::e_showType kind, int value,
                  float multiplier = ShowNumber::NO_MULTIPLIER);
  void showBanner(const Banner& banner, int zOrder = z::BANNER);
  void showFlash(int zOrder);

  // Stays up when its movement has ended.
  void showTimeOut();

  void addSpeedLines(bool atAnyQuality = false);
  void showSpeedLines(bool shown) { _speedLines->setVisible(shown); }

  // The blinking line that tells how to steer the dragon.
  void addFlightHint();
  void removeFlightHint();

 private:
  void addToCourse(engine::Node* effect, engine::Vec2 point, int zOrder, std::string_view name);
  void addBurst(std::string_view movement, engine::Vec2 point, int zOrder);
  engine::Armature* addCentred(const Banner& banner, int zOrder, std::string_view name);

  engine::Node& _scene;
  const ChunkChain& _course;
  engine::Node* _speedLines = nullptr;
  std::vector<engine::Handle<engine::ParticleSystem>> _sparkles;  // free while without a parent
};

// A line of the hints' lettering.
engine::Node* createHint(std::string_view frame);

inline constexpr std::string_view HINT_NAME = "teaching";

}  // namespace run
