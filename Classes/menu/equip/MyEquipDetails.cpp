// The equipment screen's two popups about one piece: its details, and its level-up.

#include "core/gamemenu.h"
#include "data/DataCompute.h"
#include "data/Numbers.h"
#include "menu/equip/EquipLayout.h"
#include "menu/equip/EquipRules.h"
#include "menu/equip/MyEquip.h"
#include "menu/shared/DetailPanel.h"
#include "menu/shop/MyShopCharacter.h"

using namespace engine;
using namespace equiplayout;

namespace {

constexpr int LEVEL_UP_TILE_Z = 2;
constexpr int DETAILS_Z = 100;
constexpr int HAMMER_Z = 101;

constexpr Vec2 INFO_TILE_POSITION{380, 300};
constexpr Vec2 LEVEL_UP_TILE_POSITION{392, 310};
constexpr Vec2 HAMMER_POSITION{443, 361};

// Of the buttons that equip and unequip.
constexpr float X_ALONE = 316;
constexpr float X_BESIDE_LEVEL_UP = 466;

constexpr const char* HAMMER_RESTS = "item_1";
constexpr const char* HAMMER_STRIKES = "item_2";
constexpr float STRIKE_SECONDS = 0.6f;

}  // namespace

void MyEquip::initDetails() {
  bindTag(INFO_EQUIP, [this] { equipCurrent(); });
  bindTag(INFO_UNEQUIP, [this] { unequipCurrent(); });
  bindTag(INFO_LEVEL_UP, [this] {
    closeEquipInfo();
    // Closing the details leaves _currentEquip as it was, so the level-up popup takes over the
    // same piece.
    showLvup(_currentEquip);
  });
  for (int tag : {INFO_DONE, INFO_CLOSE}) bindTag(tag, [this] { closeEquipInfo(); });
  bindTag(INFO_HERO_SHOP, [this] { goToHeroShop(); });
  for (int tag : {PAY_GOLD, PAY_DIAMONDS}) {
    // The purchase is made at once, and the show waits for the next update. Or-ing keeps a success
    // on record when a second tap before that update fails for want of money.
    bindTag(tag, [this] { _needLevelUpShow |= equiprules::buyLevel(_currentEquip); });
  }
  bindTag(LEVEL_UP_CLOSE, [this] { closeLvup(); });

  _itemUpArmature = Armature::load("ui/Animation_itemup.ExportJson");
  _itemUpArmature->setPosition(HAMMER_POSITION);
  addChild(_itemUpArmature, HAMMER_Z);
  _lvupTile = EquipTile::load().root();
  _lvupTile->setPosition(LEVEL_UP_TILE_POSITION);
  addChild(_lvupTile, LEVEL_UP_TILE_Z);
}

// Brings both popups to rest. They put their panel under the same name, DETAILS, so closeEquipInfo
// removes it whichever is open.
void MyEquip::resetDetails() {
  closeEquipInfo();
  _ui.setVisible(LEVEL_UP_PANEL, false);
  _lvupTile->setVisible(false);
  _itemUpArmature->setVisible(false);
  _itemUpArmature->play(HAMMER_RESTS);
  _itemUpTimer = -1;
  // Dropped too, or a purchase made just before closing would bring the level-up popup back in the
  // next frame.
  _needLevelUpShow = false;
}

void MyEquip::showEquipInfo(int equip) {
  // Comes before newTile, which reads the mark, so the popup's own tile no longer shows the piece
  // as new.
  DataCompute::setEquipNotNew(equip);
  _currentEquip = equip;

  const int level = DataCompute::getEquipLv(equip);
  const DetailPanel details = DetailPanel::ofEquip(equip, level);
  if (level >= 0) {
    details.showLevel(level);
  } else {
    details.showSource(EQUIP_SOURCE_TEXT[equip]);
  }
  Node* tile = newTile(equip);
  tile->setPosition(INFO_TILE_POSITION);
  details.root()->addChild(tile, 1, TILE);

  removeChildrenByName(DETAILS);
  addChild(details.root(), DETAILS_Z, DETAILS);
  _ui.setVisible(INFO_PANEL, true);
  showInfoButtons(equip);
}

// A usable piece gets the equip or the unequip button, a missing exclusive hero leads to the hero
// shop, and anything else leaves the done button. For example, a piece for hero 2, seen while hero
// 0 is shown, gets the shop button if hero 2 is not owned, and the done button if he is.
void MyEquip::showInfoButtons(int equip) const {
  const int wearer = equiprules::exclusiveHero(equip).value_or(_shownHero);
  const bool isUsable = equiprules::isOwned(equip) && wearer == _shownHero;
  const bool isWorn = equiprules::slotHolding(equip, _shownHero).has_value();
  const bool canLevelUp = isUsable && DataCompute::getEquipLv(equip) < EQUIP_MAX_LEVEL;
  const bool lacksWearer = wearer != _shownHero && DataCompute::getHeroLv(wearer) < 0;

  _ui.setVisible(INFO_EQUIP, isUsable && !isWorn);
  _ui.setVisible(INFO_UNEQUIP, isUsable && isWorn);
  _ui.setVisible(INFO_LEVEL_UP, canLevelUp);
  _ui.setVisible(INFO_DONE, !isUsable && !lacksWearer);
  _ui.setVisible(INFO_HERO_SHOP, lacksWearer);
  for (int tag : {INFO_EQUIP, INFO_UNEQUIP}) {
    _ui.get(tag)->setPositionX(canLevelUp ? X_BESIDE_LEVEL_UP : X_ALONE);
  }
}

void MyEquip::closeEquipInfo() {
  removeChildrenByName(DETAILS);
  _ui.setVisible(INFO_PANEL, false);
}

void MyEquip::equipCurrent() {
  closeEquipInfo();
  // A free open slot takes the piece without a question; only with all open slots full must the
  // player choose what to give up.
  if (const auto slot = equiprules::firstFreeSlot(_shownHero)) {
    wear(*slot, _currentEquip);
  } else {
    showReplaceEquip();
  }
}

void MyEquip::unequipCurrent() {
  if (const auto slot = equiprules::slotHolding(_currentEquip, _shownHero)) wear(*slot, NO_EQUIP);
  closeEquipInfo();
}

void MyEquip::goToHeroShop() {
  giveWayTo(gamemenu::MENU_SHOP_HERO);
  auto* shop = static_cast<MyShopCharacter*>(gamemenu::findScene(gamemenu::MENU_SHOP_HERO));
  shop->buyCharacter(equiprules::exclusiveHero(_currentEquip).value_or(HERO_YEHAOGE));
}

void MyEquip::showLvup(int equip) {
  const int level = DataCompute::getEquipLv(equip);
  removeChildrenByName(DETAILS);
  addChild(DetailPanel::ofLevelUp(equip, level).root(), DETAILS_Z, DETAILS);
  _ui.setVisible(LEVEL_UP_PANEL, true);
  showLevelPrice(equip, level);
  // This one tile serves different pieces in turn, so its icon is rebuilt; a grid tile keeps its
  // piece.
  loadEquipBar(EquipTile(_lvupTile), equip, true);
  _lvupTile->setVisible(true);
  _itemUpArmature->setVisible(true);
}

void MyEquip::showLevelPrice(int equip, int level) const {
  const bool isAtTop = level >= EQUIP_MAX_LEVEL;
  _ui.setVisible(TOP_LEVEL_NOTICE, isAtTop);
  _ui.setVisible(PRICE_GROUP, !isAtTop);
  if (isAtTop) return;

  const Price price = DataCompute::getEquipCost(equip, level);
  const bool isInGold = price.currency == CURRENCY_GOLD;
  _ui.setVisible(PAY_GOLD, isInGold);
  _ui.setVisible(PAY_DIAMONDS, !isInGold);
  _ui.setText(isInGold ? GOLD_PRICE : DIAMOND_PRICE, floatToText(price.amount));
}

void MyEquip::closeLvup() {
  resetDetails();
  // Levels bought meanwhile may have changed the piece's place in the grid.
  reloadEquips();
}

// The countdown comes before the new strike, so a strike gets its full 0.6 seconds from the next
// frame on. With frames of 0.25 seconds the timer goes 0.35, 0.10, -0.15, and the hammer rests at
// the third. A purchase during a strike starts it over.
void MyEquip::runLevelUpShow(float dt) {
  if (_itemUpTimer >= 0) {
    _itemUpTimer -= dt;
    if (_itemUpTimer < 0) _itemUpArmature->play(HAMMER_RESTS);
  }
  if (std::exchange(_needLevelUpShow, false)) {
    _itemUpTimer = STRIKE_SECONDS;
    _itemUpArmature->play(HAMMER_STRIKES);
    showLvup(_currentEquip);
  }
}
