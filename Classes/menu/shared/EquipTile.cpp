/*
 * Draws a piece of equipment as a tile with icon, grade frame, level and marks. The tile remembers
 * nothing itself: what it shows is read back from its widgets, so a new `EquipTile` can be wrapped
 * around an existing root. `showPiece` must run before `showLevel`, which finds the grade by
 * looking for the visible frame.
 */
#include "menu/shared/EquipTile.h"

#include <algorithm>

#include "data/Equipment.h"
#include "data/GameLog.h"

using namespace engine;

namespace {

constexpr int ICON_HOLDER = 858;
constexpr int EQUIPPED_MARK = 859;
constexpr int NOT_OWNED_COVER = 861;
constexpr int NEW_MARK = 46773;

// In each grade frame.
constexpr const char* LEVEL_BADGE = "Image_6";
constexpr const char* LEVEL_TEXT = "Label_8";
constexpr const char* TOP_LEVEL_TEXT = "Label_8_0";

constexpr const char* ICON = "icon";
constexpr Vec2 ICON_POSITION{45, 45};

// Refers to the grade's text without copying it, so that text must outlive the table.
struct GradeFrame {
  const std::string& grade;
  int tag;
  const char* ground;
};
const std::array<GradeFrame, 3> GRADE_FRAMES = {{{GRADE_SECOND, 862, "equip_ground_second.png"},
                                                 {GRADE_FIRST, 872, "equip_ground_first.png"},
                                                 {GRADE_TOP, 880, "equip_ground_top.png"}}};

}  // namespace

Sprite* getEquipIcon(int equip) {
  // The sheet has to be added first, because the sprite looks its frame up by name.
  frames::addSheet("equip.plist");
  return Sprite::createWithSpriteFrameName(equipIconFrame(equip));
}

EquipTile EquipTile::load() {
  return EquipTile(ui::loadLayout("ui/zhuangbeikuang.json"));
}

void EquipTile::showPiece(int equip, bool rebuild) const {
  Node* holder = _ui.get(ICON_HOLDER);
  // Checks only that some icon is there, not whose it is. A tile that passes to another piece
  // therefore needs `rebuild`, or it keeps the old icon and frame.
  if (!rebuild && holder->getChildByName(ICON)) return;

  holder->removeChildrenByName(ICON);
  Sprite* icon = getEquipIcon(equip);
  icon->setPosition(ICON_POSITION);
  holder->addChild(icon, 0, ICON);
  // Leaves just the frame of the piece's grade visible, which `showLevel` relies on.
  for (const auto& [grade, tag, ground] : GRADE_FRAMES) {
    _ui.setVisible(tag, grade == EQUIP_GRADE[equip]);
    if (grade == EQUIP_GRADE[equip]) _ui.setImage(ICON_HOLDER, ground);
  }
}

void EquipTile::showLevel(int level) const {
  const auto shown = std::ranges::find_if(
      GRADE_FRAMES, [this](const GradeFrame& frame) { return _ui.isVisible(frame.tag); });
  if (shown == GRADE_FRAMES.end()) {
    gameLog.debug("MyEquip.loadEquipBar()错误");
    return;
  }
  const ui::Layout frame = _ui.sub(shown->tag);
  // Stored levels count from 0, so level 0 has no badge and level 1 reads "+2". From
  // `EQUIP_MAX_LEVEL` on, a separate text takes the place of the number.
  frame.setVisible(LEVEL_BADGE, level >= 1);
  frame.setVisible(LEVEL_TEXT, level < EQUIP_MAX_LEVEL);
  frame.setVisible(TOP_LEVEL_TEXT, level >= EQUIP_MAX_LEVEL);
  frame.setText(LEVEL_TEXT, fmt::format("+{}", level + 1));
}

void EquipTile::showMarks(bool isOwned, bool isNew, bool isEquipped) const {
  _ui.setVisible(NOT_OWNED_COVER, !isOwned);
  _ui.setVisible(NEW_MARK, isNew);
  _ui.setVisible(EQUIPPED_MARK, isEquipped);
}
