/*
 * Scrolls a list through six reused row widgets. Touch listeners only record a drag distance or a
 * bar position; `update` turns these into an offset, and `scrollTo` picks the entries in view,
 * refills the rows whose entry changed and places list and thumb. `init` must come first, since
 * the rows and nodes that the rest uses are set there.
 */
#include "menu/tasks/TaskList.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/bindButton.h"
#include "core/eff.h"
#include "menu/shared/Nodes.h"
#include "menu/tasks/TaskRow.h"

using namespace engine;

namespace {

constexpr int WINDOW_HOLDER = 10670;
constexpr int TRACK = 11305;
constexpr int THUMB = 10701;

}  // namespace

void TaskList::init(const ui::Layout& screen, const Shape& shape, Filler filler) {
  _shape = shape;
  _filler = std::move(filler);
  _thumb = screen.get(THUMB);
  listen(screen);
  const Rect area{{-shape.window.width / 2, -shape.window.height / 2}, shape.window};
  _list = addClippedList(screen.get(WINDOW_HOLDER), shape.centre, area, "list");
  for (Row& row : _rows) {
    row.ui = ui::Layout::load(shape.rowLayout);
    _list->addChild(row.ui.root());
  }
}

void TaskList::listen(const ui::Layout& screen) {
  const auto onDrag = [this](ui::Widget*, TouchPhase phase, const Touch& touch) {
    if (phase == TouchPhase::Moved) _dragDelta += touch.position.y - touch.previous.y;
  };
  const auto onSlide = [this](ui::Widget*, TouchPhase phase, const Touch& touch) {
    if (phase == TouchPhase::Began || phase == TouchPhase::Moved) _sliderY = touch.position.y;
  };
  screen.get(_shape.dragArea)->setTouchListener(onDrag);
  screen.get(TRACK)->setTouchListener(onSlide);
}

void TaskList::bindRowButton(int tag, const std::function<void(int entry)>& callback) {
  for (const Row& row : _rows) {
    // The row is captured by reference, so a press reads the entry shown at that moment, not at
    // binding.
    bindButton(row.ui.get(tag), [&row, callback] { callback(row.entry); });
  }
}

void TaskList::rewind() {
  for (const Row& row : _rows) eff::setReceiveButtonEffectA(row.ui.get(TaskRow::CLAIM_BUTTON));
  _offset = 0;
  _dragDelta = 0;
  _sliderY.reset();
}

void TaskList::reload(int entryCount) {
  _entryCount = entryCount;
  // No entry equals this mark, so `scrollTo` refills every row, even one whose entry number stays
  // the same.
  for (Row& row : _rows) row.entry = NO_ENTRY;
  scrollTo(_offset);
}

void TaskList::update() {
  if (_dragDelta != 0) scrollTo(_offset + std::exchange(_dragDelta, 0));
  // Comes after the drag, so the bar wins. With a thumb range of 500 to 100 and 550 to scroll, a
  // touch at 400 gives 100 * 550 / 400 = 137.5.
  if (const std::optional<float> y = std::exchange(_sliderY, std::nullopt)) {
    scrollTo((_shape.thumbTopY - *y) * maxOffset() / (_shape.thumbTopY - _shape.thumbBottomY));
  }
}

float TaskList::maxOffset() const {
  return ROW_HEIGHT * static_cast<float>(_entryCount) - _shape.visibleLength;
}

void TaskList::scrollTo(float offset) {
  _offset = std::clamp(offset, 0.f, maxOffset());
  // Ten entries at offset 250 start at row 2 and show entries 2 to 7, entry 6 in widget 6 % 6 = 0.
  // The limit, here 10 - 6 = 4, keeps the last widget from going past entry 9.
  const int firstRow = std::min(static_cast<int>(_offset / ROW_HEIGHT), _entryCount - ROW_COUNT);
  for (int place = 0; place < ROW_COUNT; ++place) {
    const int entry = firstRow + place;
    Row& row = _rows[entry % ROW_COUNT];
    if (std::exchange(row.entry, entry) != entry) _filler(row.ui, entry);
    row.ui.root()->setTag(place);
    row.ui.root()->setPosition(
        _shape.rowX, _shape.window.height / 2 - ROW_HEIGHT * static_cast<float>(place + 1));
  }
  _list->setPositionY(_offset - ROW_HEIGHT * static_cast<float>(firstRow));
  _thumb->setPositionY(std::lerp(_shape.thumbTopY, _shape.thumbBottomY, _offset / maxOffset()));
}
