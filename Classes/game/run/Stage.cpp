/*
 * Assembles the objects of one run around its hero and applies the loadout's bonuses to that hero.
 * The rules must be initialised before the loadout, which reads its perk families from them.
 */
#include "game/run/Stage.h"

#include "data/DataCompute.h"
#include "data/SaveData.h"

namespace run {
namespace {

// A hero that runs in another's figure still brings its own perks.
Loadout loadoutOf(Runner runner, int families) {
  if (runner.hero != MyHero::SELECTED) return Loadout::of(runner.hero, runner.level, families);
  const int hero = SaveData::_selectHero;
  return Loadout::of(hero, DataCompute::getHeroLv(hero), families);
}

}  // namespace

Stage::Stage(engine::Node& owner, RunRules runRules, Runner runner)
    : scene(owner),
      rules(std::move(runRules)),
      loadout(loadoutOf(runner, rules.perks)),
      hero(*MyHero::create(runner.hero, runner.level)) {
  hero.maxJumps += loadout.extraJumps;
  hero.maxHp += loadout.extraLife;
  // Filled after the maximum is raised, so extra life is there from the start.
  hero.hp = hero.maxHp;
  hero.setShield(loadout.isFlag(SKILL_SHIELD_RENEW));
  scene.addChild(&hero, z::HERO, "hero");
}

}  // namespace run
