/*
 * Spends the player's consumables at the start and end of a run and applies what they give.
 * chooseRunner() has to come before useStartItems(), because it reads the mystery scroll that the
 * latter clears. Items whose effect the run already has are kept for another time, which is why
 * the order of use matters.
 */
#include "game/run/StartItems.h"

#include <array>

#include "data/Roster.h"
#include "data/SaveData.h"
#include "data/Scrolls.h"
#include "data/task.h"

namespace run {
namespace {

struct Sprint {
  float metres;
  float speed;
};

// Indexed by the scroll's number, so the entries must keep the order of the sprint scrolls.
constexpr std::array<Sprint, 5> SCROLL_SPRINTS{
    {{200, 1500}, {400, 1500}, {600, 1500}, {1200, 3000}, {2000, 4000}}};
constexpr std::array SCROLL_BONUSES{0.1f, 0.2f, 0.3f, 0.5f, 1.0f};
constexpr float SCROLL_MAGNET_SECONDS = 20;

constexpr Sprint START_SPRINT{300, 2500};
constexpr Sprint LEAST_SUPER_SPRINT{1200, 4000};
constexpr float LOADOUT_SPRINT_SPEED = 2000;  // and half a px/s for each metre of it

void countItemUse() {
  task::setGrowTaskProgress(GROW_ITEMS_USED, 1);
}

void startBoughtSprint(World& world, e_acceleratedType kind, Sprint sprint) {
  // Speed goes before metres here, the reverse of the order in Sprint; both are floats, so a swap
  // would compile.
  world.powerUps.setAcceleratedTime(kind, sprint.speed, sprint.metres, true);
}

void applyScroll(World& world, int scroll) {
  Loadout& loadout = world.stage.loadout;
  // The chain relies on the scroll numbers rising from sprints to gold to score. Within a group
  // the distance from its first scroll picks the bonus: SCROLL_GOLD_10 gives index 0, which is
  // 0.1. The guest hero's scroll matches no branch, since chooseRunner() has dealt with it, but
  // useScroll() still uses it up.
  if (scroll <= SCROLL_SPRINT_2000) {
    startBoughtSprint(world, ACC_HASTE, SCROLL_SPRINTS[scroll]);
  } else if (scroll <= SCROLL_GOLD_100) {
    loadout.goldBonus += SCROLL_BONUSES[scroll - SCROLL_GOLD_10];
  } else if (scroll <= SCROLL_SCORE_100) {
    loadout.scoreBonus += SCROLL_BONUSES[scroll - SCROLL_SCORE_10];
  } else if (scroll == SCROLL_SHIELD) {
    world.stage.hero.setShield(true);
  } else if (scroll == SCROLL_MAGNET) {
    world.powerUps.setAbsorbGoldTime(SCROLL_MAGNET_SECONDS);
  } else if (scroll == SCROLL_GOLDEN_TOUCH || scroll == SCROLL_GOLDEN_TOUCH_ALIAS) {
    world.powerUps.changeWholeRun = true;
  }
}

void useScroll(World& world) {
  if (SaveData::_shenMiJuanZhouType < 0) return;
  applyScroll(world, SaveData::_shenMiJuanZhouType);
  SaveData::setShenMiJuanZhouType(SCROLL_NONE);
  task::setTaskProgress(EVENT_SCROLLS_USED, 1);
  task::setAchievementProgress(ACH_SCROLLS_USED, 1);
  countItemUse();
}

void useGoldenTouch(PowerUps& powerUps) {
  // The scroll may have given the same effect a moment ago, and then no touch is spent.
  if (powerUps.changeWholeRun || SaveData::_countDianShiChengJin <= 0) return;
  powerUps.changeWholeRun = true;
  SaveData::setCountDianShiChengJinOffset(-1);
  task::setAchievementProgress(ACH_GOLDEN_TOUCHES_USED, 1);
  countItemUse();
}

void useShield(MyHero& hero) {
  // The shield may already come from a skill, set in Stage, or from the scroll.
  if (hero.shield || SaveData::_countBaoHuZhao <= 0) return;
  hero.setShield(true);
  SaveData::setCountBaoHuZhaoOffset(-1);
  countItemUse();
}

// It carries the hero half way to the record.
void useSuperSprint(World& world) {
  if (world.powerUps.isSprinting() || SaveData::_countChaoJiChongCi <= 0) return;
  Sprint sprint = LEAST_SUPER_SPRINT;
  // A farthest run of 5000 m gives 2500 m; one of 2000 m would give 1000, so the least of 1200
  // applies.
  sprint.metres = std::max<float>(sprint.metres, SaveData::_farthest / 2);
  startBoughtSprint(world, ACC_FAST, sprint);
  SaveData::setCountChaoJiChongCiOffset(-1);
  countItemUse();
}

}  // namespace

Runner chooseRunner() {
  if (SaveData::_shenMiJuanZhouType != SCROLL_GUEST_HERO) return {};
  return {HERO_HAITANG, HERO_MAX_LEVEL[HERO_HAITANG]};
}

// The first sprint to start wins: the scroll's, the super sprint, the loadout's.
void useStartItems(World& world, SprintButton& sprintButton) {
  useScroll(world);
  useGoldenTouch(world.powerUps);
  useShield(world.stage.hero);
  useSuperSprint(world);
  startLoadoutSprint(world);
  // Nothing is taken from the save for the offer itself; that waits until useStartSprint() sees it
  // accepted.
  if (!world.powerUps.isSprinting() && SaveData::_countJiSuChongCi > 0) {
    sprintButton.offer(ACT_START_SPRINT);
  }
}

void useStartSprint(World& world, SprintButton& sprintButton) {
  if (!sprintButton.accept()) return;
  startBoughtSprint(world, ACC_HASTE, START_SPRINT);
  SaveData::setCountJiSuChongCiOffset(-1);
  task::setAchievementProgress(ACH_START_SPRINTS_USED, 1);
  countItemUse();
}

void startLoadoutSprint(World& world) {
  const float metres = world.stage.loadout.startSprintMetres;
  if (metres <= 0) return;
  // A loadout sprint of 400 m runs at 2200 px/s.
  world.powerUps.setAcceleratedTime(ACC_HASTE, LOADOUT_SPRINT_SPEED + metres / 2, metres);
}

bool useScoreBoost() {
  // Only the count in the save changes here; the caller applies the boost when the answer is true.
  if (SaveData::_countDeFenJiaCheng <= 0) return false;
  SaveData::setCountDeFenJiaChengOffset(-1);
  countItemUse();
  return true;
}

}  // namespace run
