/*
 * Runs the equipment screen, which shows one hero's slots beside the grid and leads to the popups
 * and slot panels. A tapped tile or a changed slot only leaves a request in _pendingInfo or
 * _needReload, which update serves in the next frame. init builds the widgets once, while reinit
 * resets their state for a new visit. The lesson flags drive a guided tour that ends by wearing a
 * piece and leaving the screen.
 */
#include "menu/equip/MyEquip.h"

#include "core/notice.h"
#include "data/DataCompute.h"
#include "data/SaveData.h"
#include "menu/equip/EquipLayout.h"
#include "menu/equip/EquipRules.h"

using namespace engine;
using namespace equiplayout;

namespace {

constexpr const char* SLOT_HINT = "effect";
constexpr float SLOT_HINT_SCALE = 1.5f;
constexpr engine::Vec2 SLOT_HINT_PLACE{54, 59};

Node* newSlotHint() {
  Armature* hint = Armature::load("ui/Animation_quest.ExportJson", "jiesuo");
  hint->setScale(SLOT_HINT_SCALE);
  hint->setPosition(SLOT_HINT_PLACE);
  return hint;
}

}  // namespace

bool MyEquip::init() {
  if (!SubScreen::init()) return false;
  _ui = ui::Layout::load(LAYOUT);
  addChild(_ui.root(), 0, "ui");
  bindScreen();
  bindSlotPanels();
  initDetails();
  // Last, since the tiles' tags repeat those of the top bar.
  _grid.init(_ui, [this](int equip) { _pendingInfo = equip; });
  return true;
}

void MyEquip::reinit(int menuType, std::function<void()> callback) {
  SubScreen::reinit(menuType, std::move(callback));
  // Cleared here, or a tap left from the last visit could open a popup now.
  _pendingInfo = NO_EQUIP;
  _shownHero = SaveData::_selectHero;
  _needReload = false;
  resetDetails();
  closeReplaceEquip();
  closeOpenEquipBar();
  reloadEquips();
  _grid.scrollTo(0);
  offerLesson();
  // Runs a frame's work at once, so a piece that the lesson has asked for opens without waiting
  // for the scheduler.
  update(0);
  scheduleUpdate();
}

void MyEquip::update(float dt) {
  notice::run();
  TOP_BAR.refresh(_ui);
  _grid.applyScroll();
  servePendingInfo();
  // Several changes in one frame cost a single reload.
  if (std::exchange(_needReload, false)) reloadEquips();
  runLevelUpShow(dt);
}

void MyEquip::bindTag(int tag, std::function<void()> action) const {
  bind(_ui.get(tag), std::move(action));
}

void MyEquip::bindScreen() {
  bindTag(BACK, [this] { closePushed(); });
  bindTag(HEART_SHOP, [this] { detourTo(gamemenu::MENU_SHOP_ITEM_ALT); });
  bindTag(GOLD_SHOP, [this] { detourTo(gamemenu::MENU_SHOP_ITEM); });
  bindTag(PREVIOUS_HERO, [this] { flipHero(-1); });
  bindTag(NEXT_HERO, [this] { flipHero(1); });
  for (int slot = 0; slot < EQUIP_SLOT_COUNT; ++slot) {
    bindTag(SLOT_BUTTONS[slot], [this, slot] { pressSlot(slot); });
  }
}

void MyEquip::flipHero(int step) {
  const int hero = equiprules::nextOwnedHero(_shownHero, step);
  // With no other hero owned, the search comes back to the same one and a reload would change
  // nothing.
  if (hero == _shownHero) return;
  _shownHero = hero;
  _needReload = true;
}

void MyEquip::pressSlot(int slot) {
  // Whichever closed slot is pressed, the panel offers the first closed one, since slots open in
  // order.
  if (!equiprules::isSlotOpen(slot)) return showOpenEquipBar();
  const int equip = DataCompute::getEquipped(slot, _shownHero);
  if (equip != NO_EQUIP) showEquipInfo(equip);
}

void MyEquip::reloadEquips() {
  _grid.arrange(equiprules::displayOrder());
  for (int equip = 0; equip < EQUIP_COUNT; ++equip) loadEquipBar(_grid.tile(equip), equip, false);
  reloadHero();
  reloadSlotHints();
  _ui.setVisible(SECOND_SLOT_LOCK, !equiprules::isSlotOpen(1));
  _ui.setVisible(THIRD_SLOT_LOCK, !equiprules::isSlotOpen(2));
  for (int slot = 0; slot < EQUIP_SLOT_COUNT; ++slot) {
    showWornPiece(_ui.get(SLOT_FRAME + std::to_string(slot + 1)), slot);
  }
}

void MyEquip::reloadHero() const {
  for (int hero = 0; hero < HERO_COUNT; ++hero) {
    _ui.setVisible(HERO_PORTRAIT + std::to_string(hero + 1), hero == _shownHero);
  }
  for (size_t i = 0; i < GRADES_ASCENDING.size(); ++i) {
    _ui.setVisible(HERO_GRADE_BADGES[i], GRADES_ASCENDING[i] == HERO_GRADE[_shownHero]);
  }
  // Stored levels start at 0, so a stored 4 is shown as 5.
  const std::string level = std::to_string(DataCompute::getHeroLv(_shownHero) + 1);
  for (int tag : HERO_NAMES) _ui.setText(tag, HERO_NAME[_shownHero] + " 等级." + level);
}

void MyEquip::reloadSlotHints() const {
  const std::optional<int> hinted = equiprules::slotWorthOpening();
  for (int slot = 0; slot < EQUIP_SLOT_COUNT; ++slot) {
    Node* button = _ui.get(SLOT_BUTTONS[slot]);
    // An empty optional equals no slot, so with nothing to offer all the buttons lose their hint.
    if (slot != hinted) {
      button->removeChildrenByName(SLOT_HINT);
    } else if (!button->getChildByName(SLOT_HINT)) {
      // Added only where missing, so a reload does not restart a hint that is already playing.
      button->addChild(newSlotHint(), 1, SLOT_HINT);
    }
  }
}

void MyEquip::loadEquipBar(const EquipTile& tile, int equip, bool rebuildIcon) const {
  tile.showMarks(equiprules::isOwned(equip), DataCompute::isEquipNew(equip),
                 equiprules::slotHolding(equip, _shownHero).has_value());
  tile.showPiece(equip, rebuildIcon);
  tile.showLevel(DataCompute::getEquipLv(equip));
}

Node* MyEquip::newTile(int equip) const {
  const EquipTile tile = EquipTile::load();
  loadEquipBar(tile, equip, false);
  return tile.root();
}

void MyEquip::showWornPiece(Node* frame, int slot) const {
  // Runs again on each reload, so the old tile must go first or tiles would pile up.
  frame->removeChildrenByName(TILE);
  const int equip = DataCompute::getEquipped(slot, _shownHero);
  if (equip != NO_EQUIP) frame->addChild(newTile(equip), 1, TILE);
}

void MyEquip::servePendingInfo() {
  if (_pendingInfo == NO_EQUIP) return;
  // The request is cleared as it is taken, so the popup opens once and not in every frame.
  showEquipInfo(std::exchange(_pendingInfo, NO_EQUIP));
  if (SaveData::_isHelp_09) {
    gamemenu::showOverlay(
        this, gamemenu::MENU_HELP_09, [this] { finishLesson(); }, gamemenu::HELP_OVERLAY);
  }
}

// A lesson that the player left goes on where it broke off: the daily awards wait for its end.
void MyEquip::offerLesson() {
  // Used both as the overlay's callback and directly. It only leaves the request; servePendingInfo
  // then opens the popup and, if its flag is set, the next lesson overlay.
  const auto showPiece = [this] { _pendingInfo = LESSON_EQUIP; };
  if (SaveData::_isHelp_08) {
    gamemenu::showOverlay(this, gamemenu::MENU_HELP_08, showPiece, gamemenu::HELP_OVERLAY);
  } else if (SaveData::_isHelp_09) {
    showPiece();
  } else if (SaveData::_isHelp_10) {
    showWayOut();
  }
}

void MyEquip::finishLesson() {
  closeEquipInfo();
  // Slot 0 is the one slot that is sure to be open; whatever it held gives way to the lesson's
  // piece.
  wear(0, LESSON_EQUIP);
  showWayOut();
}

void MyEquip::showWayOut() {
  gamemenu::showOverlay(this, gamemenu::MENU_HELP_10, [this] {
    handBack();
    gamemenu::popScene();
  });
}
