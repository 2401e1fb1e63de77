/*
 * Shows the daily tasks, pays for finished ones and leads to the screens where others can be
 * advanced. Rows are addressed by save slot, and each row reads its quest afresh from the save.
 * Taps leave a slot in _claimRow or _goRow for the next update. Reloading sorts the slots
 * themselves, so a slot number names the same quest only until then.
 */
#include "menu/tasks/MyQuest.h"

#include <utility>

#include "core/bindButton.h"
#include "core/gamemenu.h"
#include "menu/shared/PayoutPopup.h"
#include "menu/tasks/Emblems.h"
#include "menu/tasks/QuestRules.h"
#include "menu/tasks/TaskRow.h"

using engine::ui::Layout;
using quests::s_questInfo;
using namespace gamemenu;

namespace {

constexpr int CLOSE_BUTTON = 15864;
constexpr int GO_BUTTON = 41562;

constexpr TaskList::Shape LIST{.rowLayout = "ui/m_kuang.json",
                               .dragArea = 11324,
                               .window = QUEST_LIST_SIZE,
                               .centre = QUEST_LIST_CENTRE,
                               .rowX = -360,
                               .visibleLength = 485,
                               .thumbTopY = 500,
                               .thumbBottomY = 105};

void fillRow(const Layout& row, int slot) {
  const s_questInfo quest = s_questInfo::inSlot(slot);
  const QuestProperty& property = quest.property();
  // From 0 up, progress is a count towards the goal. Otherwise there is no count left to show, so
  // the row displays the goal itself: with a goal of 5, it reads as 5 of 5.
  const bool isUnderWay = quest.progress >= 0;
  TaskRow{.text = QUEST_DESCRIPTION[quest.type],
          .emblem = emblemOf(property.event),
          .tier = property.tier + 1,
          .payout = quest.payout(),
          .progress = isUnderWay ? quest.progress : property.goal,
          .goal = property.goal,
          .isClaimable = quest.progress == TASK_CLAIMABLE,
          .isClaimed = quest.progress == TASK_CLAIMED}
      .fill(row);
  // The button that leads elsewhere is offered only while there is still something to advance.
  row.setVisible(GO_BUTTON, isUnderWay);
}

}  // namespace

bool MyQuest::init() {
  if (!SubScreen::init()) return false;
  const Layout ui = Layout::load("ui/mission.json");
  addChild(ui.root(), 0, "ui");
  bindButton(ui.get(CLOSE_BUTTON), [this] { closeOverlay(); });
  _list.init(ui, LIST, fillRow);
  _list.bindRowButton(TaskRow::CLAIM_BUTTON, [this](int slot) { _claimRow = slot; });
  _list.bindRowButton(GO_BUTTON, [this](int slot) { _goRow = slot; });
  return true;
}

void MyQuest::reinit(int menuType, std::function<void()> callback) {
  SubScreen::reinit(menuType, std::move(callback));
  // Old taps are dropped before the slots are sorted again, as they may point at other quests
  // afterwards.
  _claimRow.reset();
  _goRow.reset();
  _list.rewind();
  reloadTask();
  scheduleUpdate();
}

void MyQuest::update(float /*dt*/) {
  _list.update();
  if (const std::optional<int> slot = std::exchange(_claimRow, {})) claim(*slot);
  if (const std::optional<int> slot = std::exchange(_goRow, {})) go(*slot);
}

void MyQuest::reloadTask() {
  // Sorting comes first, so that the rows are filled from the new slot order.
  quests::resetTaskOrder();
  _list.reload(DAILY_TASK_COUNT);
}

void MyQuest::claim(int slot) {
  if (!quests::claim(slot)) return;
  // Must run before reloadTask, which may move another quest into this slot. The payout passed
  // here is the base amount; the suffix tells of the pet bonus that quests::claim has already
  // added to what was granted.
  showPayout(this, s_questInfo::inSlot(slot).payout(), "x", quests::hasPetBonus() ? "*1.5" : "");
  reloadTask();
}

void MyQuest::go(int slot) {
  handBack();
  open(s_questInfo::inSlot(slot).property().goTo);
  // Removal comes last because open may still need the parent, and this screen has none once it is
  // removed.
  removeFromParent();
}

void MyQuest::open(QuestGoTo destination) {
  switch (destination) {
    case GOTO_CLASSIC: return replaceScene(MENU_MAIN_READY_CLASSIC);
    case GOTO_EXTREME: return replaceScene(MENU_MAIN_READY_EXTREME);
    case GOTO_TREASURE: return replaceScene(MENU_MAIN_READY_TREASURE);
    case GOTO_HERO_SHOP: return pushScene(MENU_SHOP_HERO);
    case GOTO_PET_SHOP: return pushScene(MENU_SHOP_PET);
    case GOTO_EQUIP: return pushScene(MENU_EQUIP);
    case GOTO_EVENTS: return pushScene(MENU_EVENT);
    // The draw screen is added beside this one under the same parent, not pushed as a scene, and
    // receives this screen's _back.
    case GOTO_DRAW: return getParent()->addChild(getScene(MENU_DRAW, _back));
  }
}
