/*
 * Drives the events screen from a table that ties each tab to its widget and to three member
 * functions for binding, redrawing and running it. Buttons on the panels and tabs do no work
 * themselves: they leave a number in `_panelAction` or `_tabRequest`, which `update` picks up. In
 * each frame the current panel runs first and a requested tab switch follows. `init` loads the
 * layout and binds the buttons once, while `reinit` picks the first open tab and starts the
 * updates.
 */
#include "menu/events/MyEvent.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "core/MyKTPlay.h"
#include "core/gamemenu.h"
#include "core/notice.h"
#include "engine/ui/ListView.h"
#include "menu/events/EventRules.h"
#include "menu/shared/BoxOdds.h"
#include "menu/shared/TopBar.h"

using namespace engine;

namespace {

constexpr int SHOP_BUTTON = 62505;
constexpr int CLOSE_BUTTON = 64660;
constexpr int TAB_LIST = 60169;
constexpr int FINAL_REWARD_STRIP = 49140;
constexpr std::string_view TAB_BUTTON = "Button_20";

constexpr TopBar TOP_BAR{.hearts = 62507,
                         .clock = 62508,
                         .minutes = 62510,
                         .colon = 62511,
                         .seconds = 62509,
                         .gold = 62515,
                         .diamonds = 62519};

std::string tabName(int tab) {
  return fmt::format("Image_19_{}", tab);
}

// Tab 4 itself is "Image_19_4", and its dot is "Image_19_004".
std::string redDotName(int tab) {
  return fmt::format("Image_19_00{}", tab);
}

}  // namespace

// The order here is the order of the tabs in the list, and also the order in which `reinit` looks
// for the first open one. It need not follow the numbers of `Tab`.
const std::array<MyEvent::Panel, 5> MyEvent::PANELS = {{
    {TAB_GIFT, "huodong_1", &MyEvent::initGift, &MyEvent::reloadGift, &MyEvent::runGift},
    {TAB_EQUIP_BOX, "huodong_5", &MyEvent::initEquipBox, &MyEvent::reloadEquipBox,
     &MyEvent::runEquipBox},
    {TAB_ONLINE_GIFT, "huodong_2", &MyEvent::initOnlineGift, &MyEvent::reloadOnlineGift,
     &MyEvent::runOnlineGift},
    {TAB_HIGH_SCORE, "huodong_6", &MyEvent::initHighScore, &MyEvent::reloadHighScore,
     &MyEvent::runHighScore},
    {TAB_GROWTH_TASK, "huodong_7", &MyEvent::initGrowthTask, &MyEvent::reloadGrowthTask,
     &MyEvent::runGrowthTask},
}};

// The gift tab stays open for the whole first day, even after the claim, but on the second only
// until that gift is taken. Redemption counts as open yet has no entry in `PANELS`, so it is
// neither listed nor picked at the start.
bool MyEvent::isEventOpen(int tab) {
  switch (tab) {
    case TAB_GIFT: return gift::today() == gift::FIRST || gift::isDue(gift::SECOND);
    case TAB_EQUIP_BOX: return !equipbox::Stock::left().isSoldOut(equipbox::BOX_B);
    case TAB_GROWTH_TASK: return !growth::isFinalClaimed();
    default: return tab == TAB_ONLINE_GIFT || tab == TAB_HIGH_SCORE || tab == TAB_REDEMPTION;
  }
}

bool MyEvent::isShowReceiveIcon(int tab) {
  switch (tab) {
    case TAB_GIFT: return gift::isDue(gift::FIRST) || gift::isDue(gift::SECOND);
    case TAB_ONLINE_GIFT: return onlinegift::isDue();
    case TAB_HIGH_SCORE: return highscore::isAnyDue();
    case TAB_GROWTH_TASK: return growth::isAnyDue();
    default: return false;
  }
}

bool MyEvent::isShowReceiveIcon() {
  return std::ranges::any_of(PANELS, [](const Panel& each) { return isShowReceiveIcon(each.tab); });
}

bool MyEvent::init() {
  if (!SubScreen::init()) return false;
  _ui = ui::Layout::load("ui/activity.json");
  addChild(_ui.root(), 0, "ui");
  bind(_ui.get(SHOP_BUTTON),
       [this] { gamemenu::pushScene(gamemenu::MENU_SHOP_ITEM_ALT, [this] { reinit(0, {}); }); });
  bind(_ui.get(CLOSE_BUTTON), [this] { closePushed(); });
  initTabs();
  // The panels look their widgets up in `_ui`, so this has to follow the loading of the layout.
  for (const Panel& panel : PANELS) (this->*panel.init)();
  return true;
}

// Every number below `TAB_COUNT` is bound, including those without an event, so the layout needs a
// widget with a button for each.
void MyEvent::initTabs() {
  for (int tab = 0; tab < TAB_COUNT; ++tab) {
    _tabs[tab] = _ui.sub(tabName(tab));
    bind(_tabs[tab].get(TAB_BUTTON), [this, tab] { _tabRequest = tab; });
  }
}

void MyEvent::reinit(int menuType, std::function<void()> callback) {
  SubScreen::reinit(menuType, std::move(callback));
  // Clearing the panel and its action keeps an old press from running in the `update` below, which
  // then only serves the tab request.
  _currentPanel = NO_TAB;
  _panelAction = NO_ACTION;
  _tabRequest = std::ranges::find_if(PANELS, isEventOpen, &Panel::tab)->tab;  // two never close
  // Shows the first tab at once instead of a frame later. When a panel's run gets here through
  // `showFirstOpenTab`, this call is nested in an outer `update`, which afterwards finds the
  // request already taken and does not reload again.
  update(0);
  scheduleUpdate();
}

void MyEvent::update(float /*dt*/) {
  notice::run();
  TOP_BAR.refresh(_ui);
  // The run precedes the check of `_tabRequest`, so a switch asked for by a panel is served in the
  // same frame.
  if (const Panel* panel = panelOf(_currentPanel)) (this->*panel->run)();
  if (_tabRequest != NO_TAB) reloadEvent();
}

// The request is cleared before it is served. Redemption opens over the screen and leaves the
// panel as it was; a tab that has closed meanwhile changes no panel, but the list and dots are
// still refreshed.
void MyEvent::reloadEvent() {
  const int tab = std::exchange(_tabRequest, NO_TAB);
  if (tab == TAB_REDEMPTION) return MyKTPlay::_instance->showRedemption();
  if (const Panel* panel = panelOf(tab); panel && isEventOpen(tab)) {
    hideAllWithoutIndex(panel->tab);
    (this->*panel->reload)();
  }
  reloadTabList();
  reloadReceiveIcon();
}

// The list is rebuilt from nothing, which is how a closed event drops out. The highlight follows
// `_currentPanel`, so `hideAllWithoutIndex` must have run before.
void MyEvent::reloadTabList() {
  auto* list = _ui.get<ui::ListView>(TAB_LIST);
  list->clearItems();
  for (const Panel& panel : PANELS) {
    if (!isEventOpen(panel.tab)) continue;
    const ui::Layout& tab = _tabs[panel.tab];
    const bool isChosen = panel.tab == _currentPanel;
    tab.setImage(tabName(panel.tab),
                 isChosen ? "activity_button_02.png" : "activity_button_01.png");
    list->appendItem(tab.root());
  }
}

void MyEvent::reloadReceiveIcon() {
  for (const Panel& panel : PANELS) {
    _tabs[panel.tab].setVisible(redDotName(panel.tab), isShowReceiveIcon(panel.tab));
  }
}

void MyEvent::hideAllWithoutIndex(Tab tab) {
  _currentPanel = tab;
  for (const Panel& panel : PANELS) _ui.setVisible(panel.name, panel.tab == tab);
  // The strip lies outside the panels, so hiding the growth panel would not hide it.
  _ui.setVisible(FINAL_REWARD_STRIP, tab == TAB_GROWTH_TASK);
}

// Null for `NO_TAB`, for redemption and for the numbers without an event.
const MyEvent::Panel* MyEvent::panelOf(int tab) {
  const auto found = std::ranges::find(PANELS, tab, &Panel::tab);
  return found != PANELS.end() ? &*found : nullptr;
}

// `tab` must have an entry in `PANELS`, since the result of `panelOf` is used without a test.
ui::Layout MyEvent::layoutOf(Tab tab) const {
  return _ui.sub(panelOf(tab)->name);
}

void MyEvent::bindAction(Node* button, int action) {
  bind(button, [this, action] { _panelAction = action; });
}

// Every panel takes the action in every frame: one left over would mean something else on the next.
int MyEvent::takeAction() {
  return std::exchange(_panelAction, NO_ACTION);
}
