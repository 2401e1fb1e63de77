#pragma once

#include <functional>

#include "engine/anim/Armature.h"
#include "menu/equip/EquipGrid.h"
#include "menu/shared/SubScreen.h"

// The equipment screen: all pieces in a grid, beside the slots of one of the player's heroes.
// Popups show a piece, put it on in place of another, level it up, and sell the further slots.
class MyEquip : public SubScreen {
 public:
  static MyEquip* create() { return engine::create<MyEquip>(); }

  static engine::Sprite* getIcon(int equip) { return getEquipIcon(equip); }

  bool init() override;
  void reinit(int menuType, std::function<void()> callback) override;
  void update(float dt) override;

 private:
  // --- The screen itself ---

  void bindTag(int tag, std::function<void()> action) const;
  void bindScreen();
  void flipHero(int step);
  void pressSlot(int slot);

  void reloadEquips();
  void reloadHero() const;
  void reloadSlotHints() const;
  void loadEquipBar(const EquipTile& tile, int equip, bool rebuildIcon) const;
  engine::Node* newTile(int equip) const;
  void showWornPiece(engine::Node* frame, int slot) const;

  void servePendingInfo();
  void offerLesson();
  void finishLesson();
  void showWayOut();

  // --- Slots ---

  void bindSlotPanels();
  void wear(int slot, int equip);
  void showOpenEquipBar() const;
  void closeOpenEquipBar() const;
  void showReplaceEquip();
  void closeReplaceEquip() const;
  void pickReplaceSlot(int slot);

  // --- Details and level-up ---

  void initDetails();
  void resetDetails();
  void showEquipInfo(int equip);
  void showInfoButtons(int equip) const;
  void closeEquipInfo();
  void equipCurrent();
  void unequipCurrent();
  void goToHeroShop();

  void showLvup(int equip);
  void showLevelPrice(int equip, int level) const;
  void closeLvup();
  void runLevelUpShow(float dt);

  engine::ui::Layout _ui;
  EquipGrid _grid;
  int _pendingInfo = NO_EQUIP;  // whose details open in the next frame
  bool _needReload = false;
  int _shownHero = 0;
  int _currentEquip = 0;  // of the open popup
  int _replaceSlot = 0;

  engine::Armature* _itemUpArmature = nullptr;
  engine::Node* _lvupTile = nullptr;
  bool _needLevelUpShow = false;
  float _itemUpTimer = -1;  // until the hammer rests again; negative while it does
};
