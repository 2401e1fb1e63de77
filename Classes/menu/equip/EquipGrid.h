#pragma once

#include <functional>

#include "data/Equipment.h"
#include "menu/shared/EquipTile.h"

// The tiles of all pieces, five to a row, which a finger scrolls or taps.
class EquipGrid {
 public:
  static constexpr float MAX_SCROLL = 582;

  // Builds the tiles inside the equipment screen's layout. `onTap` hears of the tapped piece.
  void init(const engine::ui::Layout& ui, std::function<void(int equip)> onTap);

  EquipTile tile(int equip) const { return EquipTile(_equipGrid->getChildByTag(equip)); }
  void arrange(const EquipTable<int>& order) const;

  void scrollTo(float y) const;

  // For every frame: follows the finger.
  void applyScroll();

 private:
  void onTouch(engine::TouchPhase phase, engine::Vec2 point);
  void tap(engine::Vec2 point) const;

  std::function<void(int equip)> _onTap;
  engine::Node* _equipGrid = nullptr;
  engine::Node* _thumb = nullptr;
  float _lastTouchY = 0;
  float _pendingScroll = 0;  // adds up across touches until it makes a drag
  bool _dragging = false;
};
