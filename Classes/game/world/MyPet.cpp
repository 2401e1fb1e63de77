/*
 * Shows the pet chosen in the save as an animated figure that moves up and down on the spot.
 * `init` turns down a number outside the pets before it can index `FIGURES`. From then on `run`
 * sets the height from the time added up in `t`.
 */
#include "game/world/MyPet.h"

#include "core/Angles.h"
#include "data/Roster.h"
#include "data/SaveData.h"
#include "engine/anim/Armature.h"

using namespace engine;

namespace {

struct Figure {
  std::string_view file;
  float x;
};

constexpr PetTable<Figure> FIGURES{{
    {"pet/pet_NinjaCat.ExportJson", 700},
    {"pet/pet_EndureBird.ExportJson", 800},
    {"pet/pet_Kubi.ExportJson", 850},
    {"pet/pet_Raccoon.ExportJson", 660},
    {"pet/pet_dragonet.ExportJson", 900},
    {"pet/pet_Inukami.ExportJson", 780},
    {"pet/pet_MD.ExportJson", 740},
    {"pet/pet_TTK.ExportJson", 880},
}};

constexpr Size BOX{60, 64};
constexpr float MIDDLE_Y = 400;
constexpr float BOB_HEIGHT = 100;
constexpr float BOB_DEGREES_PER_SECOND = 100;

}  // namespace

MyPet* MyPet::create() {
  return engine::create<MyPet>();
}

bool MyPet::init() {
  const int pet = SaveData::_selectPet;
  if (pet < 0 || pet >= PET_COUNT) return false;
  if (!VqNode::init(pet, {FIGURES[pet].x, MIDDLE_Y}, BOX)) return false;
  addChild(Armature::load(FIGURES[pet].file, "move"), 0, "img");
  return true;
}

void MyPet::run(float dt) {
  t += dt;
  // Computed afresh from `t`, so the height cannot drift out of 300 to 500. At 0.9 s the angle is
  // 90 degrees and y is 500.
  setPositionY(MIDDLE_Y + BOB_HEIGHT * sinDeg(t * BOB_DEGREES_PER_SECOND));
}
