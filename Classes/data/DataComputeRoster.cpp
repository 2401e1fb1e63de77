// Heroes, pets and equipment: their parameters, levels and pieces.

#include <algorithm>

#include "data/DataCompute.h"
#include "data/GameLog.h"
#include "data/SaveData.h"
#include "data/task.h"
#include "engine/base/HostBridge.h"

namespace {

// By `ParameterType`.
using Parameters = std::array<float, DataCompute::PARAM_GOLD_BONUS + 1>;

constexpr Parameters VETERAN_HERO = {1, 3.5f, 0.2f, 3, 3.5f, 0.3f, 0.3f};
constexpr HeroTable<Parameters> HERO_BASE_PARAM = {
    Parameters{1, 3, 0.02f, 2, 3, 0, 0}, Parameters{1, 3.5f, 0.05f, 2.5f, 3.5f, 0.15f, 0.15f},
    VETERAN_HERO, VETERAN_HERO, VETERAN_HERO};

constexpr Parameters GOOD_PET = {0, 0.5f, 0.01f, 0, 0, 0.08f, 0.08f};
constexpr Parameters GREAT_PET = {0, 1, 0.02f, 0, 0, 0.12f, 0.12f};
constexpr PetTable<Parameters> PET_BASE_PARAM = {
    Parameters{}, Parameters{0, 0.5f, 0, 0, 0, 0.05f, 0.05f},
    GOOD_PET,     GREAT_PET,
    GOOD_PET,     GREAT_PET,
    GOOD_PET,     GREAT_PET};

// Four parameters take turns: each level-up raises one of them by a step.
struct Growth {
  std::array<float, 3> stepOfTier;
  int levelOffset;
};

constexpr std::array<Growth, 4> LV_UP_STEP = {{
    {{0.4f, 0.3f, 0.2f}, 0},      // magnet time
    {{0.02f, 0.01f, 0.005f}, 3},  // flying coins
    {{0.2f, 0.2f, 0.2f}, 2},      // sprint time
    {{0.4f, 0.3f, 0.2f}, 1},      // giant time
}};

float gainAt(const Growth& growth, int level) {
  constexpr int STEPS_PER_TIER = 5;
  int steps = (level + growth.levelOffset) / static_cast<int>(LV_UP_STEP.size());
  float gain = 0;
  for (const float step : growth.stepOfTier) {
    const int taken = std::min(steps, STEPS_PER_TIER);
    gain += taken * step;
    steps -= taken;
  }
  return gain;
}

// The first hero and the first pet need no pieces.
int piecesOf(const SaveFamily<int>& pieces, int index) {
  return index == 0 ? 0 : pieces.get(index, -1);
}

std::function<void(int)> topGradeListener;

void countEquipMilestones(int level, int delta) {
  constexpr int SHOWN_AS_10 = 9;
  if (level == NOT_OWNED && delta > 0) {
    task::setAchievementProgress(ACH_EQUIPS_OBTAINED, 1);
    task::setGrowTaskProgress(GROW_EQUIPS_OBTAINED, 1);
  }
  if (level < SHOWN_AS_10 && level + delta >= SHOWN_AS_10) {
    task::setAchievementProgress(ACH_EQUIPS_AT_LEVEL_10, 1);
  }
}

// A new piece is unseen until the player has looked at it.
void obtainEquip(int equip) {
  SaveData::equipLV.set(equip, EQUIP_UNSEEN);
  const bool isTopGrade = equip < EQUIP_COUNT && EQUIP_GRADE[equip] == GRADE_TOP;
  if (isTopGrade && topGradeListener) topGradeListener(equip);
}

}  // namespace

// --- Parameters ---

float getLvUpParameter(int level, DataCompute::ParameterType type) {
  if (type < DataCompute::PARAM_MAGNET_TIME || type > DataCompute::PARAM_GOLD_BONUS) {
    gameLog.debug("getLvUpParameter异常");
    return 0;
  }
  if (type >= DataCompute::PARAM_SCORE_BONUS)
    return (2 * level + (level > 7) + (level > 8)) / 100.0f;
  return gainAt(LV_UP_STEP[type - DataCompute::PARAM_MAGNET_TIME], level);
}

float DataCompute::getHeroParameter(int hero, int level, ParameterType type) {
  const float base = HERO_BASE_PARAM[hero][type];
  if (type == PARAM_LIFE) return base + (level >= HERO_LIFE_LEVEL[hero] ? 1 : 0);
  return base + getLvUpParameter(level, type);
}

float DataCompute::getPetParameter(int pet, int level, ParameterType type) {
  return PET_BASE_PARAM[pet][type] + getLvUpParameter(level, type);
}

float DataCompute::getHeroMaxParameter(ParameterType type) {
  return getHeroParameter(HERO_COUNT - 1, HERO_MAX_LEVEL.back(), type);
}

float DataCompute::getPetMaxParameter(ParameterType type) {
  return getPetParameter(PET_COUNT - 1, PET_MAX_LEVEL.back(), type);
}

float DataCompute::getSelectHeroParameter(ParameterType type) {
  return getHeroParameter(SaveData::_selectHero, getHeroLv(SaveData::_selectHero), type);
}

float DataCompute::getSelectPetParameter(ParameterType type) {
  return getPetParameter(SaveData::_selectPet, getPetLv(SaveData::_selectPet), type);
}

// --- Levels ---

int DataCompute::getHeroLv(int hero) {
  return SaveData::heroLV.get(hero, NOT_OWNED);
}

void DataCompute::setHeroLv(int hero, int delta) {
  SaveData::heroLV.add(hero, delta);
  task::setAchievementProgress(ACH_HERO_0_LEVEL, getHeroLv(0) + 1);
  task::setAchievementProgress(ACH_HERO_1_LEVEL, getHeroLv(1) + 1);
  task::setAchievementProgress(ACH_HERO_2_LEVEL, getHeroLv(2) + 1);
  if (getHeroLv(hero) < 0) return;
  task::setTaskProgress(EVENT_HERO_LEVEL_UPS, delta);
  task::setGrowTaskProgress(GROW_HERO_LEVEL_UPS, delta);
}

int DataCompute::getPetLv(int pet) {
  return SaveData::petLV.get(pet, NOT_OWNED);
}

void DataCompute::setPetLv(int pet, int delta) {
  SaveData::petLV.add(pet, delta);
  task::setAchievementProgress(ACH_PET_1_LEVEL, getPetLv(1) + 1);
  task::setAchievementProgress(ACH_PET_2_LEVEL, getPetLv(2) + 1);
  task::setAchievementProgress(ACH_PET_3_LEVEL, getPetLv(3) + 1);
  if (getPetLv(pet) < 1) return;  // unlike a hero's, a pet's unlock is no level-up
  task::setTaskProgress(EVENT_PET_LEVEL_UPS, delta);
  task::setGrowTaskProgress(GROW_PET_LEVEL_UPS, delta);
}

// --- Pieces ---

int DataCompute::getHeroPiece(int hero) {
  return piecesOf(SaveData::hero_piece, hero);
}

void DataCompute::setHeroPiece(int hero, int delta) {
  SaveData::hero_piece.add(hero, delta);
}

int DataCompute::getPetPiece(int pet) {
  return piecesOf(SaveData::pet_piece, pet);
}

void DataCompute::setPetPiece(int pet, int delta) {
  SaveData::pet_piece.add(pet, delta);
}

bool DataCompute::isHeroPiecePrompted(int hero) {
  return SaveData::isPiecePrompted_hero.get(hero);
}

void DataCompute::setHeroPiecePrompted(int hero) {
  SaveData::isPiecePrompted_hero.set(hero, true);
}

bool DataCompute::isPetPiecePrompted(int pet) {
  return SaveData::isPiecePrompted_pet.get(pet);
}

void DataCompute::setPetPiecePrompted(int pet) {
  SaveData::isPiecePrompted_pet.set(pet, true);
}

// --- Equipment ---

int DataCompute::getEquipLv(int equip) {
  return isEquipNew(equip) ? 0 : SaveData::equipLV.get(equip, NOT_OWNED);
}

bool DataCompute::isEquipNew(int equip) {
  return SaveData::equipLV.get(equip) == EQUIP_UNSEEN;
}

void DataCompute::setEquipLv(int equip, int delta) {
  if (!SaveData::equipLV.contains(equip)) return;
  const int level = getEquipLv(equip);
  countEquipMilestones(level, delta);
  if (level == NOT_OWNED && delta == 1) return obtainEquip(equip);
  if (delta != -EQUIP_UNSEEN) setEquipNotNew(equip);
  task::setTaskProgress(EVENT_EQUIP_LEVEL_UPS, delta);
  task::setGrowTaskProgress(GROW_EQUIP_LEVEL_UPS, delta);
  SaveData::equipLV.add(equip, delta);
}

// The way from unseen to level 0 counts as two level-ups.
void DataCompute::setEquipNotNew(int equip) {
  if (isEquipNew(equip)) setEquipLv(equip, -EQUIP_UNSEEN);
}

int DataCompute::getEquipped(int slot, int hero) {
  return SaveData::heroLV.contains(hero) ? SaveData::hero_equip[hero].get(slot, NO_EQUIP)
                                         : NO_EQUIP;
}

void DataCompute::setEquipped(int slot, int equip, int hero) {
  if (SaveData::heroLV.contains(hero)) SaveData::hero_equip[hero].set(slot, equip);
}

void DataCompute::setTopGradeListener(std::function<void(int)> listener) {
  topGradeListener = std::move(listener);
}

std::string DataCompute::getIMEI() {
  std::string identifier = engine::callHost("getIMEI");
  if (identifier.empty()) gameLog.debug("name问题");
  return identifier;
}
