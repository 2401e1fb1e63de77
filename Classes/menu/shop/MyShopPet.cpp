/*
 * Supplies the pet side of the shared character shop: the design table for the base class, the
 * unlock pictures and the bonus lines. Unlike the hero design, it puts a plus sign before values,
 * does not round bonuses and gives no popup for withoutPieces.
 */
#include "menu/shop/MyShopPet.h"

#include "menu/shared/Nodes.h"

using engine::Sprite;

namespace {

const CharacterShop::Design DESIGN = {
    .lineup = PETS,
    .layout = "ui/shop-pet.json",
    .priceNames = {.icon = "Image_119_0", .amount = "AtlasLabel_120_0"},
    .levelUp = {.root = 5874,
                .close = 5877,
                .name = 5886,
                .level = 5885,
                .gradeMarks = {5919, 5920, 5921, 5922},
                .bars = {5878, 5879, 5880, 5881},
                .values = {11642, 11643, 11644, 11645},
                .bonuses = {5882, 5883},
                .nextBonuses = {5903, 5905},
                .nextLevelParts = {5901, 5908},
                .topMark = 5912,
                .nextAbility = 5906,
                .milestone = 5907,
                .payGold = {.button = 5910, .price = 5911},
                .payDiamonds = {.button = 12734, .price = 12735},
                .valuePrefix = "+",
                .roundsBonuses = false},
    .withPieces = {.root = 6695, .text = 6706, .buy = 6701, .close = {6705, 6703}},
    .pieceCount = 6713};

constexpr std::array BONUS_LINES = {5957, 5958, 5959};

// One string for each label, and a long sentence is cut by hand to read on from one label to the
// next, even inside a word. Strings left out are empty, which showOwnTraits takes as a line to
// hide; pets past the last row given here therefore show no bonus lines.
constexpr PetTable<std::array<std::string_view, BONUS_LINES.size()>> PET_SKILL_TEXT = {{
    {"破坏方块得分加成20%"},
    {"飞圈得分加成30%"},
    {"对女性角色表现分额外加", "成15%；对女性角色金币", "获得额外加成5%"},
    {"获得额外加成5%", "获得额外加成5%"},
}};

// Indexed by pet, and the frame numbers do not follow that index: pet 0 uses pet_01.png and pet 1
// uses pet_00.png.
constexpr PetTable<const char*> UNLOCK_FRAME = {"pet_01.png", "pet_00.png", "pet_03.png",
                                                "pet_02.png", "pet_04.png", "pet_05.png",
                                                "pet_07.png", "pet_06.png"};
constexpr float UNLOCK_FRAME_SCALE = 1.5f;

}  // namespace

MyShopPet::MyShopPet() : CharacterShop(DESIGN) {}

Sprite* MyShopPet::makeUnlockPicture(int pet) const {
  return newScaledSprite(UNLOCK_FRAME[pet], UNLOCK_FRAME_SCALE);
}

void MyShopPet::showOwnTraits(int pet) const {
  for (size_t i = 0; i < BONUS_LINES.size(); ++i) {
    // Visibility is set both ways because the same labels serve every pet: a line hidden for one
    // must come back for the next.
    _ui.setVisible(BONUS_LINES[i], !PET_SKILL_TEXT[pet][i].empty());
    _ui.setText(BONUS_LINES[i], PET_SKILL_TEXT[pet][i]);
  }
}
