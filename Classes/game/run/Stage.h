#pragma once

#include "data/Screen.h"
#include "game/run/Backdrop.h"
#include "game/run/ChunkChain.h"
#include "game/run/Effects.h"
#include "game/run/Hud.h"
#include "game/run/RunRules.h"
#include "game/world/MyHero.h"

namespace run {

inline constexpr float PX_PER_METRE = 50;
inline constexpr float SCREEN_RIGHT = SCREEN_RECT.maxX();
inline constexpr float DROPPED_BELOW_X = -300;  // darts and fliers, which belong to no chunk

// Who runs.
struct Runner {
  int hero = MyHero::SELECTED;
  int level = MyHero::SELECTED;
};

// What every piece of one run acts on. The scene owns it, and it adds the hero and the HUD to that
// scene. Each value below has one writer, which is named beside it.
struct Stage {
  Stage(engine::Node& owner, RunRules runRules, Runner runner);
  Stage(const Stage&) = delete;

  engine::Node& scene;
  const RunRules rules;
  Loadout loadout;
  MyHero& hero;
  Hud hud{scene, rules.hud};
  ChunkChain course{scene, rules};
  Backdrop backdrop{scene, rules};
  Effects effects{scene, course};

  // The scene.
  float playTime = 0;
  bool startShown = false;

  // Whatever sets the scene's speed. Darts and fliers reckon with `pace`, which under the classic
  // rules leaves sprints and fever out.
  float runSpeed = 0;
  float pace = 0;

  bool isFever = false;         // Fever
  bool speedMode = false;       // SpeedMode
  bool isDead = false;          // Death
  bool deathSprinting = false;  // Death
};

}  // namespace run
