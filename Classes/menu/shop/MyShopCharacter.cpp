/*
 * Supplies the hero side of the shared character shop: a design table with the layout path and
 * node ids, handed to the CharacterShop constructor, and two overrides for what is particular to
 * heroes. Both overrides take a hero index and look it up in the tables here or in HEROES, so they
 * keep no state of their own.
 */
#include "menu/shop/MyShopCharacter.h"

using engine::Sprite;

namespace {

const CharacterShop::Design DESIGN = {
    .lineup = HEROES,
    .layout = "ui/shop-man.json",
    .priceNames = {.icon = "Image_119", .amount = "AtlasLabel_120"},
    .levelUp = {.root = 4924,
                .close = 4933,
                .name = 4950,
                .level = 4948,
                .gradeMarks = {5815, 5822, 5823, 5824},
                .bars = {4934, 4936, 4937, 4938},
                .values = {11631, 11634, 11635, 11636},
                .bonuses = {4940, 4943},
                .nextBonuses = {4986, 4990},
                .nextLevelParts = {4982, 4995},
                .topMark = 5009,
                .nextAbility = 4992,
                .milestone = 4994,
                .payGold = {.button = 5002, .price = 5006},
                .payDiamonds = {.button = 12724, .price = 12725},
                .valuePrefix = "",
                .roundsBonuses = true},
    .withPieces = {.root = 6608, .text = 6625, .buy = 6616, .close = {6622, 6618}},
    .pieceCount = 6654,
    .withoutPieces = {{.root = 46967, .text = 46978, .buy = 46973, .close = {46977, 46975}}}};

constexpr std::array LIFE_ICONS = {4977, 4978, 4979};

// Indexed by hero, not by the number in the file name: heroes 2 and 3 use ninja_04 and ninja_03,
// so sorting this list would swap their pictures.
constexpr HeroTable<const char*> UNLOCK_PICTURE = {"ui/Ninja/ninja_01.png", "ui/Ninja/ninja_02.png",
                                                   "ui/Ninja/ninja_04.png", "ui/Ninja/ninja_03.png",
                                                   "ui/Ninja/ninja_05.png"};
constexpr float UNLOCK_PICTURE_SCALE = 0.6f;

}  // namespace

MyShopCharacter::MyShopCharacter() : CharacterShop(DESIGN) {}

Sprite* MyShopCharacter::makeUnlockPicture(int hero) const {
  Sprite* picture = Sprite::create(UNLOCK_PICTURE[hero]);
  picture->setScale(UNLOCK_PICTURE_SCALE);
  return picture;
}

void MyShopCharacter::showOwnTraits(int hero) const {
  const float lives = HEROES.parameter(hero, HEROES.level(hero), DataCompute::PARAM_LIFE);
  // An icon needs its whole life: a value of 2 shows the first two icons, and so would 2.5. Values
  // above 3 look the same as 3.
  for (size_t i = 0; i < LIFE_ICONS.size(); ++i) _ui.setVisible(LIFE_ICONS[i], lives >= i + 1);
}
