/*
 * Gathers a run's bonuses from equipment, hero, awakening, pet and levels into one Loadout. The
 * order in Loadout::of matters: equipment raises fields to its best offer, later sources mostly
 * add on top, then the families the run does not use are reset, and the base of the factors comes
 * last. Until that last step a factor holds only its extra part, so 0.2 stands for a factor of
 * 1.2.
 */
#include "game/run/Loadout.h"

#include <algorithm>
#include <array>
#include <vector>

#include "data/DataCompute.h"
#include "data/Equipment.h"
#include "data/Roster.h"
#include "data/SaveData.h"

namespace run {
namespace {

// The field that one number of a piece of equipment feeds.
struct Effect {
  float Loadout::*field = nullptr;
  // Numbers in percent use 100, so 15 feeds 0.15; durations, metres and points keep 1 and go in as
  // they are.
  float divisor = 1;
};

constexpr Effect SCORE{&Loadout::scoreBonus, 100};
constexpr Effect GOLD{&Loadout::goldBonus, 100};
constexpr Effect DIAMOND{&Loadout::diamondBonus, 100};
constexpr Effect BLOCK_SCORE{&Loadout::blockScoreScale, 100};
constexpr Effect FLY_SCORE{&Loadout::flyScoreScale, 100};
// A cut shortens: 20 becomes 0.2, and Fliers then uses 0.8 of the diamond interval as its window.
constexpr Effect FLY_DIAMOND{&Loadout::flyDiamondCut, 100};
constexpr Effect FLY_GOLD{&Loadout::goldFlierChance, 100};
// A share of the full gauge: 20 becomes 0.2, which Fever multiplies by Gauge::FULL.
constexpr Effect FEVER_GAUGE{&Loadout::feverGaugeStart, 100};
constexpr Effect FEVER_SCORE{&Loadout::feverScoreScale, 100};
constexpr Effect GAUGE_GAIN{&Loadout::gaugeGain, 100};
constexpr Effect GAUGE_DRAIN{&Loadout::gaugeDrainCut, 100};
constexpr Effect HIT_DIAMOND{&Loadout::hitDiamondChance, 100};
constexpr Effect MAGNET{&Loadout::magnetDuration};
constexpr Effect GIANT{&Loadout::giantDuration};
constexpr Effect SPRINT{&Loadout::sprintDuration};
constexpr Effect ROPE_SCORE{&Loadout::ropeScore};
constexpr Effect DOUBLE_JUMP_SCORE{&Loadout::doubleJumpScore};
constexpr Effect START_SPRINT{&Loadout::startSprintMetres};
constexpr Effect TIME{&Loadout::timeBonus};

// In the order of the kinds, each of which has a plain and a strong form.
constexpr std::array SINGLE_EFFECTS{
    SCORE,        BLOCK_SCORE, FLY_SCORE,  GOLD,        DIAMOND,     FLY_DIAMOND, FLY_GOLD,
    MAGNET,       GIANT,       SPRINT,     FEVER_GAUGE, FEVER_SCORE, ROPE_SCORE,  DOUBLE_JUMP_SCORE,
    START_SPRINT, GAUGE_GAIN,  GAUGE_DRAIN};

// One for each number of a piece of that kind.
std::vector<Effect> effectsOf(EquipKind kind) {
  // Effects are matched to a piece's numbers by position, so the order within each list counts:
  // KIND_JUMP_AND_ROPE_SCORE has its double jump number first and its rope number second.
  switch (kind) {
    case KIND_ALL_SCORES: return {SCORE, BLOCK_SCORE, FLY_SCORE};
    case KIND_GOLD_AND_DIAMOND: return {GOLD, DIAMOND};
    case KIND_BOTH_FLIERS: return {FLY_DIAMOND, FLY_GOLD};
    case KIND_ALL_DURATIONS: return {MAGNET, GIANT, SPRINT};
    case KIND_FEVER_GAUGE_AND_SCORE: return {FEVER_GAUGE, FEVER_SCORE};
    case KIND_JUMP_AND_ROPE_SCORE: return {DOUBLE_JUMP_SCORE, ROPE_SCORE};
    // One effect only, because the jump is not a number; addAbility grants it. The same holds for
    // the other kinds that pair a number with a jump or a life.
    case KIND_START_SPRINT_AND_JUMP: return {START_SPRINT};
    case KIND_SPEED_CRYSTAL_AND_HASTE_COST: return {GAUGE_GAIN, GAUGE_DRAIN};
    case KIND_AUTO_ESCALATOR: return {{&Loadout::autoEscalatorTime}};
    case KIND_HIT_DIAMOND_AND_LIFE: return {HIT_DIAMOND};
    case KIND_AIR_JUMP_SCORE_AND_JUMP: return {{&Loadout::airJumpScore}};
    case KIND_TIMED_GOLDEN_TOUCH: return {{&Loadout::changeInterval}, {&Loadout::changeGrant}};
    case KIND_SCORE_AND_JUMP: return {SCORE};
    case KIND_EXTREME_TIME_AND_IDLE:
    case KIND_EXTREME_TIME:
    case KIND_EXTREME_TIME_STRONG: return {TIME};
    // Two neighbouring kinds share an entry: 14 and 15 both halve to 7, which is MAGNET. The 17
    // entries cover kinds 0 to 33, and at throws for a higher one, so a new kind beyond them needs
    // its own case.
    default: return {SINGLE_EFFECTS.at(kind / 2)};
  }
}

void addAbility(Loadout& loadout, EquipKind kind) {
  switch (kind) {
    case KIND_START_SPRINT_AND_JUMP:
    case KIND_AIR_JUMP_SCORE_AND_JUMP:
    // Set rather than added, so two such pieces still give one extra jump. Hero skills and
    // awakening count up from here, which is why they run after the equipment.
    case KIND_SCORE_AND_JUMP: loadout.extraJumps = 1; break;
    case KIND_AUTO_ESCALATOR: loadout.setFlag(SKILL_AUTO_ESCALATOR); break;
    case KIND_HIT_DIAMOND_AND_LIFE: loadout.extraLife = true; break;
    case KIND_EXTREME_TIME_AND_IDLE: loadout.setFlag(SKILL_PATIENT_GAUGE); break;
    default: break;
  }
}

void raiseTo(float& field, float offer) {
  field = std::max(field, offer);
}

// Pieces do not add up: the best offer for a field wins.
void addEquipment(Loadout& loadout, int hero) {
  for (int slot = 0; slot < EQUIP_SLOT_COUNT; ++slot) {
    const int equip = DataCompute::getEquipped(slot, hero);
    // A negative index means that the slot is empty.
    if (equip < 0) continue;
    const int level = DataCompute::getEquipLv(equip);
    int parameter = 0;
    for (const auto [field, divisor] : effectsOf(EQUIP_ICON_INDEX[equip])) {
      // Offers of 30 and 20 percent from two slots leave 0.3, not 0.5. The parameter index moves
      // on with each effect, keeping number and field paired.
      raiseTo(loadout.*field, getEquipEffectValue(equip, parameter++, level) / divisor);
    }
    addAbility(loadout, EQUIP_ICON_INDEX[equip]);
  }
}

void addHeroSkills(Loadout& loadout, int hero) {
  if (hero == HERO_HAITANG || hero == HERO_BLADE_VANGUARD) loadout.setFlag(SKILL_BIG_GOLD_MAGNET);
  if (hero == HERO_FUTURE_KUNOICHI) loadout.setFlag(SKILL_FREE_REVIVE);
  // Compares positions in the list of heroes, so every hero from HERO_HUAXINGHEN on gets this
  // jump, and a new hero's place in the order decides whether it does. With a jump piece and its
  // awakening, HERO_HUAXINGHEN itself reaches 3 extra jumps.
  if (hero >= HERO_HUAXINGHEN) ++loadout.extraJumps;
}

void addAwakening(Loadout& loadout, int hero) {
  switch (hero) {
    // Worth a doubling on its own: this 1 and the base of 1 make a factor of 2.
    case HERO_YEHAOGE: loadout.blockScoreScale += 1; break;
    case HERO_HAITANG: loadout.goldFlierCount += 1; break;
    case HERO_HUAXINGHEN: ++loadout.extraJumps; break;
    // With the base of 1 this makes five gold items per lucky draw, before any the pet adds.
    case HERO_BLADE_VANGUARD: loadout.goldFlierCount += 4; break;
    case HERO_FUTURE_KUNOICHI:
      loadout.feverGaugeStart += 0.2f;
      loadout.gaugeGain += 0.3f;
      break;
  }
}

void addPetSkill(Loadout& loadout, int pet, int hero) {
  switch (pet) {
    case PET_CAT: loadout.blockScoreScale += 0.2f; break;
    case PET_IMP: loadout.flyScoreScale += 0.3f; break;
    case PET_FOX:
      if (!PET2_COMBO_HERO[hero]) break;
      loadout.scoreBonus += 0.15f;
      loadout.goldBonus += 0.05f;
      break;
    case PET_MOUSE: loadout.feverScoreScale += 1; break;
    case PET_JADE_DRAGON: loadout.goldFlierCount += 1; break;
    case PET_FLAME_HOUND:
      // Ends as a factor of 10 if nothing else adds to it.
      loadout.blockScoreScale += 9;
      // Competes with the equipment instead of adding to it: a piece that offers 800 metres keeps
      // 800, one that offers 400 is lifted to 600.
      raiseTo(loadout.startSprintMetres, 600);
      break;
    case PET_RAINBOW_DRAGON:
      loadout.setFlag(SKILL_SHIELD_RENEW);
      loadout.blockScoreScale += 19;
      raiseTo(loadout.startSprintMetres, 1000);
      break;
    case PET_THUNDER_BEAST:
      loadout.setFlag(SKILL_FEVER_MAGNET);
      loadout.scoreBonus += 0.5f;
      raiseTo(loadout.startSprintMetres, 1000);
      break;
  }
}

void addLevels(Loadout& loadout, int hero, int level, int pet) {
  const auto both = [&](DataCompute::ParameterType type) {
    return DataCompute::getHeroParameter(hero, level, type) +
           DataCompute::getPetParameter(pet, DataCompute::getPetLv(pet), type);
  };
  // Levels add to what is already there: 0.3 from a piece, 0.1 from the hero and 0.05 from the pet
  // make 0.45.
  loadout.scoreBonus += both(DataCompute::PARAM_SCORE_BONUS);
  loadout.goldBonus += both(DataCompute::PARAM_GOLD_BONUS);
  loadout.goldFlierChance += both(DataCompute::PARAM_FLY_COIN_RATE);
  loadout.magnetDuration += both(DataCompute::PARAM_MAGNET_TIME);
  loadout.giantDuration += both(DataCompute::PARAM_GIANT_TIME);
  loadout.sprintDuration += both(DataCompute::PARAM_SPRINT_TIME);
}

void keepOnly(Loadout& loadout, int families) {
  // Assigning through the base class resets just that family's fields to their defaults, wherever
  // their values came from. Members outside these four bases are left alone.
  if (!(families & PERKS_RESULT)) static_cast<ResultPerks&>(loadout) = {};
  if (!(families & PERKS_COURSE)) static_cast<CoursePerks&>(loadout) = {};
  if (!(families & PERKS_CLASSIC)) static_cast<ClassicPerks&>(loadout) = {};
  if (!(families & PERKS_EXTREME)) static_cast<ExtremePerks&>(loadout) = {};
}

// Factors count from one.
void addBaseFactors(Loadout& loadout) {
  // Has to follow keepOnly, whose reset would wipe these ones out; this way a family that was
  // cleared still gets its base.
  loadout.blockScoreScale += 1;
  loadout.flyScoreScale += 1;
  loadout.goldFlierCount += 1;
  loadout.feverScoreScale += 1;
  loadout.gaugeGain += 1;
}

}  // namespace

Loadout Loadout::of(int hero, int level, int families) {
  Loadout loadout;
  addEquipment(loadout, hero);
  addHeroSkills(loadout, hero);
  // The hero's own threshold level already counts as awakened.
  if (level >= HERO_SKILL_LEVEL[hero]) addAwakening(loadout, hero);
  // Hero and level come from the caller, but the pet is whichever one the save data has selected
  // at this moment.
  addPetSkill(loadout, SaveData::_selectPet, hero);
  addLevels(loadout, hero, level, SaveData::_selectPet);
  keepOnly(loadout, families);
  addBaseFactors(loadout);
  return loadout;
}

}  // namespace run
