#pragma once

#include "engine/scene/Sprite.h"
#include "engine/ui/Layout.h"

// A new picture of the piece, 90 points across.
engine::Sprite* getEquipIcon(int equip);

// A piece of equipment in the frame of its grade, with its level and marks. It is `SIZE` across
// and anchored at its bottom left.
class EquipTile {
 public:
  static constexpr float SIZE = 103;

  // A new, empty tile.
  static EquipTile load();

  explicit EquipTile(engine::Node* root) : _ui(root) {}

  engine::Node* root() const { return _ui.root(); }

  // The icon in its frame. An icon that is already there stays unless `rebuild` is set.
  void showPiece(int equip, bool rebuild = true) const;

  // The badge reads "+N" from the second level on.
  void showLevel(int level) const;

  void showMarks(bool isOwned, bool isNew, bool isEquipped) const;

 private:
  engine::ui::Layout _ui;
};
