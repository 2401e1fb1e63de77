/*
 * Keeps the equipment tiles under one node and turns touches into scrolling or a tap, which goes
 * to the callback. Touch events only add up vertical movement; applyScroll, run once a frame,
 * decides when that is a drag and moves the node. Each tile's tag is its equipment id, so arrange
 * reorders by moving tiles, and a piece can be found wherever it lies.
 */
#include "menu/equip/EquipGrid.h"

#include <algorithm>
#include <cmath>
#include <utility>

using namespace engine;

namespace {

constexpr int TOUCH_AREA = 1594;
constexpr const char* ORIGIN = "gridOrigin";
constexpr const char* THUMB = "thumb";

constexpr int COLUMNS = 5;
constexpr Vec2 FIRST_TILE{-300, 90};
constexpr Vec2 TILE_STEP{125, -108};

constexpr float DRAG_THRESHOLD = 20;
constexpr Rect TAP_AREA{{532, 122}, {614, 397}};  // on the screen
constexpr Rect TILE_TAP_AREA{{-1, -1}, {101, 101}};

}  // namespace

void EquipGrid::init(const ui::Layout& ui, std::function<void(int)> onTap) {
  _onTap = std::move(onTap);
  _thumb = ui.get(THUMB);
  _equipGrid = Node::create();
  ui.get(ORIGIN)->addChild(_equipGrid);
  for (int equip = 0; equip < EQUIP_COUNT; ++equip) {
    _equipGrid->addChild(EquipTile::load().root(), 0, equip);
  }
  ui.get(TOUCH_AREA)->setTouchListener([this](ui::Widget*, TouchPhase phase, const Touch& touch) {
    onTouch(phase, touch.position);
  });
}

void EquipGrid::arrange(const EquipTable<int>& order) const {
  for (int place = 0; place < EQUIP_COUNT; ++place) {
    // Place 7, for example, is column 2 of row 1, which puts its tile at (-50, -18).
    const int column = place % COLUMNS;
    const int row = place / COLUMNS;
    tile(order[place])
        .root()
        ->setPosition(FIRST_TILE + Vec2{column * TILE_STEP.x, row * TILE_STEP.y});
  }
}

void EquipGrid::scrollTo(float y) const {
  y = std::clamp(y, 0.f, MAX_SCROLL);
  _equipGrid->setPositionY(y);
  const Node* track = _thumb->getParent();
  if (!track) return;  // the stand-in for a widget that the layout lacks
  const float travel = track->getContentSize().height - _thumb->getContentSize().height;
  // The thumb starts at the top of its travel at y 0, is halfway at 291 and reaches the bottom at
  // 582.
  _thumb->setPositionY(travel * (1 - y / MAX_SCROLL));
}

void EquipGrid::applyScroll() {
  _dragging = _dragging || std::abs(_pendingScroll) > DRAG_THRESHOLD;
  if (_dragging) scrollTo(_equipGrid->getPositionY() + std::exchange(_pendingScroll, 0));
}

void EquipGrid::onTouch(TouchPhase phase, Vec2 point) {
  if (phase == TouchPhase::Began) _dragging = false;
  if (phase == TouchPhase::Moved) _pendingScroll += point.y - _lastTouchY;
  if (phase == TouchPhase::Ended && !_dragging) tap(point);
  _lastTouchY = point.y;
}

void EquipGrid::tap(Vec2 point) const {
  // Tiles scrolled out of the window still have hit areas, so points outside it must be dropped
  // first.
  if (!TAP_AREA.contains(point)) return;
  for (int equip = 0; equip < EQUIP_COUNT; ++equip) {
    if (TILE_TAP_AREA.contains(tile(equip).root()->convertToNodeSpace(point))) return _onTap(equip);
  }
}
