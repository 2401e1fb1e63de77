/*
 * Shows the competition's board in a scrolling list that reuses a fixed set of row widgets.
 * Opening and closing share one pose function, which places everything for a given time, so
 * closing just runs the time backward. Drags are summed by the touch listener and applied once a
 * frame by followDrag. The window object holds the scroll offset and the first visible row, from
 * which the widgets are refilled.
 */
#include "menu/main/Leaderboard.h"

#include <utility>

#include "core/MyKTPlay.h"
#include "data/Competition.h"
#include "data/SaveData.h"
#include "engine/anim/Armature.h"
#include "menu/main/Badges.h"
#include "menu/main/LeaderboardRow.h"
#include "menu/shared/Nodes.h"

using namespace engine;

namespace mainmenu {
namespace {

constexpr int TAG_PANEL = 186;
constexpr int TAG_CLOSE = 190;
constexpr int TAG_LIST_HOLDER = 194;
constexpr int TAG_DRAG_AREA = 1211;
constexpr int TAG_DAYS_LEFT = 218;
constexpr int TAG_THEME = 48423;
constexpr int TAG_THEME_OVER_GOALS = 48149;
constexpr const char* EMPTY_NOTE = "emptyBoard";

constexpr int TAG_RULES = 23713;
constexpr int TAG_OPEN_RULES = 48152;
constexpr int TAG_CLOSE_RULES = 23721;
constexpr int TAG_RULES_HINT_HOLDER = 208;
constexpr Vec2 RULES_HINT_PLACE{100, 50};

constexpr Rect LIST_AREA{{-295, -190}, {590, 385}};
constexpr Vec2 LIST_PLACE{299, 230};

constexpr float SLIDE_SECONDS = 0.26f;
constexpr float FADE_SECONDS = 0.2f;
constexpr float TWEEN_SECONDS = SLIDE_SECONDS + FADE_SECONDS;

std::string themeText() {
  if (getLocalHour() >= COMPETITION_CLOSING_HOUR) return "今日比赛已结束，请明日再来！";
  return "今日主题：" + std::string(COMPETITION_GOAL[getWeekday()]);
}

}  // namespace

void Leaderboard::build(std::function<void()> close) {
  _hub.bind(TAG_CLOSE, std::move(close));
  _hub.ui.get(TAG_DRAG_AREA)->setTouchListener([this](auto*, TouchPhase phase, const Touch& touch) {
    // Several moves can arrive within one frame, so they add up until followDrag takes the sum.
    if (phase == TouchPhase::Moved) _dragDelta += touch.position.y - touch.previous.y;
  });
  buildRows();
  buildRules();
}

void Leaderboard::hide() {
  _hub.ui.setVisible(TAG_PANEL, false);
  _hub.ui.setVisible(TAG_RULES, false);
}

bool Leaderboard::isShown() const {
  return _hub.ui.isVisible(TAG_PANEL);
}

void Leaderboard::initShowTop() {
  const MyKTPlay& ranking = *MyKTPlay::_instance;
  const ui::Layout& ui = _hub.ui;
  ui.setText(TAG_THEME, themeText());
  ui.setText(TAG_THEME_OVER_GOALS, themeText());
  // Today is counted as well: on weekday 0 the text is the full WEEKDAY_COUNT.
  ui.setText(TAG_DAYS_LEFT, WEEKDAY_COUNT - getWeekday());
  ui.setVisible(TAG_PANEL, true);
  _window = BoardWindow::around(ranking.own.rank, ranking.boardCount);
  ui.setVisible(EMPTY_NOTE, _window.rowCount == 1);
  reloadTops();
}

bool Leaderboard::runShowTop(float time) {
  pose(time);
  return time >= TWEEN_SECONDS;
}

void Leaderboard::initCloseTop() {
  reloadReceiveIcon(_hub.ui);
}

bool Leaderboard::runCloseTop(float time) {
  // Time 0 gives the fully open pose. On the last frame the difference may fall below 0, which
  // progress turns into 0.
  pose(TWEEN_SECONDS - time);
  if (time < TWEEN_SECONDS) return false;
  // Only now, since the panel must stay visible while it fades. Until then isShown still answers
  // true.
  hide();
  return true;
}

void Leaderboard::followDrag() {
  if (_dragDelta == 0) return;
  const int firstRow = _window.firstRow;
  _window.drag(std::exchange(_dragDelta, 0));
  _topList->setPositionY(_window.offset);
  // Within the same first row, moving the list is enough; the widgets need new contents only when
  // another row becomes the first.
  if (_window.firstRow != firstRow) reloadTops();
}

void Leaderboard::buildRows() {
  _topList = addClippedList(_hub.ui.get(TAG_LIST_HOLDER), LIST_PLACE, LIST_AREA, "topList");
  for (int i = 0; i < BoardWindow::ROW_WIDGETS; ++i) {
    Node* row = ui::loadLayout("ui/paihangbang.json");
    // Row 0 sits one row height above the list's origin, row 1 at it and row 2 one below. The
    // index also serves as the tag by which reloadTops finds the widget.
    row->setPosition(LIST_AREA.origin.x, BoardWindow::ROW_HEIGHT * (1 - i));
    _topList->addChild(row, 0, i);
  }
}

// A mark points at the rules until they have been read.
void Leaderboard::buildRules() {
  Node* hintHolder = _hub.ui.get(TAG_RULES_HINT_HOLDER);
  if (SaveData::_isFristTop) {
    Armature* hint = Armature::load("ui/Animation_quest.ExportJson", "quest");
    hint->setPosition(RULES_HINT_PLACE);
    hintHolder->addChild(hint, 0, "effect");
  }
  _hub.bind(TAG_OPEN_RULES, [this, hintHolder] {
    _hub.ui.setVisible(TAG_RULES, true);
    if (SaveData::_isFristTop) SaveData::setIsFristTop(false);
    hintHolder->removeChildrenByName("effect");
  });
  _hub.bind(TAG_CLOSE_RULES, [this] { _hub.ui.setVisible(TAG_RULES, false); });
}

// The rows push the mode cards out, and then the panel appears. Closing plays it backward.
void Leaderboard::pose(float time) {
  const float arrived = progress(time, 0, SLIDE_SECONDS);
  // Takes the plain time because each card has its own delay. The last ones are gone after 0.1 +
  // 0.15 = 0.25 seconds, just before the panel starts to appear at 0.26.
  _modes.slideAway(time);
  _hub.fadeToolbars(1 - arrived);
  _hub.raiseStartButton(arrived);
  // The list comes in from the left: x is -590 at the start, -295 halfway and 0 on arrival.
  _topList->setPosition((arrived - 1) * LIST_AREA.size.width, _window.offset);
  _hub.ui.get(TAG_PANEL)->setOpacity(progress(time, SLIDE_SECONDS, FADE_SECONDS) * 255);
}

void Leaderboard::reloadTops() {
  for (int i = 0; i < BoardWindow::ROW_WIDGETS; ++i) {
    Node* row = _topList->getChildByTag(i);
    const int position = _window.firstRow + i;
    // Widgets past the last row are hidden and not filled, as there is no position for them to
    // show.
    row->setVisible(position < _window.rowCount);
    if (row->isVisible()) fillLeaderboardRow(row, position);
  }
}

}  // namespace mainmenu
