/*
 * Lines up the children of the scrolled content; every change to the list ends in refresh, which
 * measures, resizes, then places.
 */
#include "engine/ui/ListView.h"

namespace engine::ui {

void ListView::appendItem(Node* item) {
  item->removeFromParent(false);
  content()->addChild(item, 0);
  refresh();
}

void ListView::removeItem(Node* item) {
  content()->removeChild(item);
  refresh();
}

void ListView::clearItems() {
  content()->removeAllChildren();
  refresh();
}

void ListView::refresh() {
  // Starting at minus one gap cancels the last one: three items of 40 with gap 10 make 140.
  float length = -_gap;
  for (const Node* item : items()) {
    if (item->isVisible()) length += along(item->getBoundingBox().size) + _gap;
  }
  const bool isVertical = getDirection() == Direction::Vertical;
  setInnerSize(isVertical ? Size{0, length} : Size{length, 0});

  // Read after setInnerSize, which may have enlarged the content to the view; a short list thus
  // starts at the top.
  const Size inner = content()->getContentSize();
  float taken = 0;
  for (Node* item : items()) {
    if (!item->isVisible()) continue;
    const Rect box = item->getBoundingBox();
    const Size room = inner - box.size;
    const Vec2 corner =
        isVertical ? Vec2{room.width / 2, room.height - taken} : Vec2{taken, room.height / 2};
    item->setPosition(item->getPosition() + corner - box.origin);
    taken += along(box.size) + _gap;
  }
}

}  // namespace engine::ui
