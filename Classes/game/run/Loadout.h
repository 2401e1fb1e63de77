#pragma once

// What equipment, hero and pet bring to a run. Bonuses and chances are fractions, times seconds.
namespace run {

enum e_skillType {
  SKILL_BIG_GOLD_MAGNET = 1,  // flying gold homes in on the hero
  SKILL_SHIELD_RENEW = 2,     // the hero starts with a shield, which comes back after a while
  SKILL_FEVER_MAGNET = 4,
  SKILL_FREE_REVIVE = 8,      // the first offer has no time limit
  SKILL_AUTO_ESCALATOR = 16,  // the magnet is held while an escalator runs
  SKILL_PATIENT_GAUGE = 32    // the speed gauge waits longer before it decays
};

// The families of perks below. A mode says which of them count.
enum PerkFamily { PERKS_RESULT = 1, PERKS_COURSE = 2, PERKS_CLASSIC = 4, PERKS_EXTREME = 8 };

struct ResultPerks {
  float scoreBonus = 0;
  float goldBonus = 0;
  float diamondBonus = 0;
};

struct CoursePerks {
  int skillFlags = 0;
  int extraJumps = 0;
  bool extraLife = false;
  float blockScoreScale = 0;
  float goldFlierCount = 0;
  float goldFlierChance = 0;
  float flyDiamondCut = 0;  // of the distance between flying diamonds
  float magnetDuration = 0;
  float giantDuration = 0;
  float doubleJumpScore = 0;
  float airJumpScore = 0;  // times the jump's ordinal
  float ropeScore = 0;
  float autoEscalatorTime = 0;
  float hitDiamondChance = 0;
};

struct ClassicPerks {
  float flyScoreScale = 0;
  float sprintDuration = 0;
  float feverGaugeStart = 0;
  float feverScoreScale = 0;
  float startSprintMetres = 0;
  float changeInterval = 0;  // every so often, `changeGrant` seconds of coin conversion
  float changeGrant = 0;
};

struct ExtremePerks {
  float gaugeGain = 0;
  float gaugeDrainCut = 0;
  float timeBonus = 0;
};

struct Loadout : ResultPerks, CoursePerks, ClassicPerks, ExtremePerks {
  // With that hero's equipment and the selected pet. `families` is a set of `PerkFamily` bits.
  static Loadout of(int hero, int level, int families);

  void setFlag(e_skillType skill) { skillFlags |= skill; }
  bool isFlag(e_skillType skill) const { return (skillFlags & skill) != 0; }
};

}  // namespace run
