// The equipment screen's two panels about slots: opening one, and choosing one to give up.

#include <fmt/format.h>

#include "data/DataCompute.h"
#include "menu/equip/EquipLayout.h"
#include "menu/equip/EquipRules.h"
#include "menu/equip/MyEquip.h"

using namespace engine;
using namespace equiplayout;

namespace {

constexpr const char* PICK_MARK = "replaceFrame";
constexpr int PICK_MARK_Z = 5;
constexpr float PULSE_SECONDS = 0.3f;
constexpr float PULSE_SCALE = 1.3f;

// By the number of open slots, less one, and then by slot.
constexpr float REPLACE_FRAME_X[EQUIP_SLOT_COUNT][EQUIP_SLOT_COUNT] = {
    {641}, {573.5f, 709.5f}, {506, 641, 778}};

}  // namespace

void MyEquip::bindSlotPanels() {
  _ui.setText(SECOND_SLOT_OFFER,
              fmt::format("花费{}金币开启第二个装备栏？", equiprules::SECOND_SLOT_PRICE.amount));
  _ui.setText(THIRD_SLOT_OFFER,
              fmt::format("花费{}钻石开启第三个装备栏？", equiprules::THIRD_SLOT_PRICE.amount));
  for (int tag : OPEN_SLOT_CLOSE) bindTag(tag, [this] { closeOpenEquipBar(); });
  bindTag(OPEN_SLOT_BUY, [this] {
    // A purchase that fails opens nothing, so it asks for no reload; the panel closes either way.
    if (equiprules::buyNextSlot()) _needReload = true;
    closeOpenEquipBar();
  });

  for (int slot = 0; slot < EQUIP_SLOT_COUNT; ++slot) {
    bindTag(REPLACE_FRAMES[slot], [this, slot] { pickReplaceSlot(slot); });
  }
  for (int tag : REPLACE_CLOSE) bindTag(tag, [this] { closeReplaceEquip(); });
  bindTag(REPLACE_CONFIRM, [this] {
    wear(_replaceSlot, _currentEquip);
    closeReplaceEquip();
  });
}

// Puts the piece in the slot for the shown hero, or empties the slot when given NO_EQUIP. The
// widgets follow at the next reload in update, so callers need not refresh them.
void MyEquip::wear(int slot, int equip) {
  DataCompute::setEquipped(slot, equip, _shownHero);
  _needReload = true;
}

void MyEquip::showOpenEquipBar() const {
  _ui.setVisible(OPEN_SLOT_PANEL, true);
  // Shows the offer for the slot that buyNextSlot would open: the third only once the second is
  // open.
  _ui.setVisible(SECOND_SLOT_OFFER, !equiprules::isSlotOpen(1));
  _ui.setVisible(THIRD_SLOT_OFFER, equiprules::isSlotOpen(1));
}

void MyEquip::closeOpenEquipBar() const {
  _ui.setVisible(OPEN_SLOT_PANEL, false);
}

void MyEquip::showReplaceEquip() {
  _ui.setVisible(REPLACE_PANEL, true);
  const int openSlots = equiprules::openSlotCount();
  for (int slot = 0; slot < EQUIP_SLOT_COUNT; ++slot) {
    Node* frame = _ui.get(REPLACE_FRAMES[slot]);
    frame->setVisible(slot < openSlots);
    // Slot 0 is always open, so the row index is at least 0. With two slots open, row 1 puts the
    // frames at 573.5 and 709.5; the entries left at zero belong to hidden frames.
    frame->setPositionX(REPLACE_FRAME_X[openSlots - 1][slot]);
    showWornPiece(frame, slot);
  }
  // A choice made earlier must not carry over to this piece, so the first slot is picked afresh.
  pickReplaceSlot(0);
}

void MyEquip::closeReplaceEquip() const {
  _ui.setVisible(REPLACE_PANEL, false);
}

void MyEquip::pickReplaceSlot(int slot) {
  _replaceSlot = slot;
  // Cleared from all frames, as the number of the earlier choice has just been overwritten.
  for (int tag : REPLACE_FRAMES) _ui.get(tag)->removeChildrenByName(PICK_MARK);

  Sprite* mark = Sprite::createWithSpriteFrameName("iteams_frame_01.png");
  mark->setPosition(EquipTile::SIZE / 2, EquipTile::SIZE / 2);
  mark->setScale(PULSE_SCALE);
  mark->runAction(act::scaleTo(PULSE_SECONDS, 1));
  _ui.get(REPLACE_FRAMES[slot])->addChild(mark, PICK_MARK_Z, PICK_MARK);
}
