/*
 * Ties the main menu's parts together and drives them frame by frame. Buttons and presets do not
 * move panels directly: they request a transition, which begins in the next update and is then
 * stepped until its part reports the end. The hub's busy flag is set for that whole time and
 * blocks buttons bound through the hub. Every return to the menu passes through reinit, which
 * clears leftovers before it opens a preset panel or a help page. When nothing else is going on,
 * the update asks for a nickname or pays the weekly rank.
 */
#include "menu/main/MyMainMenu.h"

#include <array>
#include <utility>

#include "core/MyKTPlay.h"
#include "core/notice.h"
#include "data/DailyCap.h"
#include "data/DataCompute.h"
#include "data/SaveData.h"
#include "engine/base/HostBridge.h"
#include "menu/main/Badges.h"
#include "menu/main/TeamView.h"
#include "menu/shared/TopBar.h"

using namespace gamemenu;
using namespace mainmenu;

namespace {

constexpr int TAG_BACK = 1256;

struct Link {
  int button;
  MenuType screen;
};

constexpr std::array<Link, 5> PUSHED_SCREENS{{{42, MENU_SHOP_HERO},
                                              {44, MENU_SHOP_PET},
                                              {46, MENU_EQUIP},
                                              {8, MENU_SHOP_ITEM_ALT},
                                              {48419, MENU_EVENT}}};
constexpr std::array<Link, 4> OVERLAYS{
    {{29, MENU_DRAW}, {31, MENU_QUEST}, {34, MENU_ACHIEVEMENT}, {35, MENU_SETTINGS}}};

void askToExit() {
  engine::callHost("showExitGameDialog");
}

}  // namespace

bool MyMainMenu::init() {
  if (!VqScene::init()) return false;
  setKeyListener([](std::string_view key, bool isPressed) {
    // Acts on the release of the key, so holding it down asks no more than once.
    if (key == engine::keys::BACK && !isPressed) askToExit();
  });
  _hub.ui = engine::ui::Layout::load("ui/ui_main_menu.json");
  addChild(_hub.ui.root(), 0, "ui");

  _modes.build([this](e_gameMode mode) { chooseMode(mode); });
  _readyPanel.build();
  _leaderboard.build([this] { request(Transition::CloseTop); });
  _rewards.build();
  _nickname.build(*this, NicknamePrompt::WhenEmpty::Stays);
  _hub.bind(Hub::TAG_START, [this] { start(); });
  _hub.bind(TAG_BACK, [this] { goBack(); });
  bindNavigation();
  return true;
}

void MyMainMenu::reinit(int menuType, std::function<void()> callback) {
  VqScene::reinit(menuType, std::move(callback));
  // Otherwise offerHelp could lay a second help page over one that is still there.
  removeChildrenByName(HELP_OVERLAY);
  _shownTime = 0;
  // Drops a transition that was cut short and frees the buttons. It has to come before
  // choosePreset, whose own request it would otherwise cancel.
  request(Transition::None);
  closePanels();
  resetHub();
  choosePreset(menuType);
  offerHelp();
  scheduleUpdate();
}

void MyMainMenu::closePanels() {
  _nickname.hide();
  _leaderboard.hide();
  _rewards.hide();
  _readyPanel.hide();
  _startAnimation.removeHeart();
  _modes.reset();
}

void MyMainMenu::resetHub() {
  _hub.fadeToolbars(1);
  _hub.raiseStartButton(0);
  reloadReceiveIcon(_hub.ui);
  floatHero(_hub.ui);
}

void MyMainMenu::update(float dt) {
  notice::run();
  _shownTime += dt;
  // The scene is being replaced, so the rest of the frame is skipped.
  if (leaveForDailyAwards()) return;
  if (dt > 0 && SaveData::_isFristInit) SaveData::setIsFristInit(false);
  TopBar{}.refresh(_hub.ui);
  showTeam(_hub.ui);
  // While the leaderboard is shown the cards have slid away, and this call would make a treasure
  // card visible again.
  if (!_leaderboard.isShown()) _modes.showTreasureState();
  // Runs before the drag is followed, so a list that has just been refilled is scrolled in the
  // same frame.
  runTransition(dt);
  _rewards.serveRequest();
  _leaderboard.followDrag();
  if (dt != 0) promptIfIdle();
}

// --- Other screens ---

void MyMainMenu::bindNavigation() {
  for (const Link link : PUSHED_SCREENS) {
    _hub.bind(link.button, [this, link] { pushScene(link.screen, handBack()); });
  }
  for (const Link link : OVERLAYS) {
    _hub.bind(link.button, [this, link] { openOverlay(link.screen); });
  }
}

std::function<void()> MyMainMenu::handBack() {
  // Menu type 0 matches none of the presets, so the player comes back to the mode choice.
  return [this] { reinit(0, {}); };
}

void MyMainMenu::openOverlay(MenuType type) {
  showOverlay(this, type, type == MENU_SETTINGS ? nullptr : handBack(), MENU_OVERLAY);
}

void MyMainMenu::offerHelp() {
  // At most one help page is offered per visit, and the first match wins. Pages 01 and 04 lead on
  // into the classic mode's panel and the draw screen when they call back.
  if (SaveData::_isHelp_01) {
    showOverlay(
        this, MENU_HELP_01, [this] { chooseMode(MODE_CLASSIC); }, HELP_OVERLAY);
  } else if (!SaveData::_isHelp_03 && SaveData::_isHelp_04) {
    showOverlay(
        this, MENU_HELP_04, [this] { openOverlay(MENU_DRAW); }, HELP_OVERLAY);
  } else if (SaveData::_isHelp_07) {
    showOverlay(this, MENU_HELP_07, handBack(), HELP_OVERLAY);
  }
}

// The awards wait until a new player has been shown around, which ends with help page 10.
bool MyMainMenu::leaveForDailyAwards() {
  // The shown time is 0 right after reinit and grows in update, so the menu leaves only once some
  // time has passed.
  if (_shownTime <= 0 || SaveData::_isHelp_10 || SaveData::_isAwardsReceived) return false;
  dailycap::resetAll();
  replaceScene(MENU_DAILY_AWARDS);
  return true;
}

void MyMainMenu::promptIfIdle() {
  const bool isCovered =
      getChildByName(HELP_OVERLAY) || getChildByName(MENU_OVERLAY) || _nickname.isShown();
  if (isCovered || _hub.busy || _readyPanel.isShown() || _leaderboard.isShown()) return;
  // The nickname comes first, and the weekly rank waits until none is needed. payWeeklyRank is
  // then called on each idle frame and relies on its own flag to pay once.
  MyKTPlay::isNeedSetNickname() ? _nickname.show() : _rewards.payWeeklyRank();
}

// --- From the mode choice to a run ---

void MyMainMenu::choosePreset(int menuType) {
  if (menuType == MENU_MAIN_READY_CLASSIC) chooseMode(MODE_CLASSIC);
  if (menuType == MENU_MAIN_READY_EXTREME) chooseMode(MODE_EXTREME);
  // During the treasure run's pause the preset is ignored and the mode choice stays.
  if (menuType == MENU_MAIN_READY_TREASURE && treasureWait() == 0) chooseMode(MODE_BONUS);
  if (menuType == MENU_MAIN_COMPETITION) chooseMode(MODE_COMPETITION);
}

void MyMainMenu::chooseMode(e_gameMode mode) {
  // Kept because the ready panel and the start animation read it only when their transitions
  // begin.
  _gameMode = mode;
  request(mode == MODE_COMPETITION ? Transition::ShowTop : Transition::ShowReady);
}

void MyMainMenu::start() {
  // Without a heart the shop opens instead, and neither a heart is taken nor a transition
  // requested.
  if (DataCompute::getHeartCount() <= 0) return pushScene(MENU_SHOP_ITEM_ALT, handBack());
  DataCompute::setHeartCount(-1);
  request(Transition::Start);
}

void MyMainMenu::goBack() {
  // Closing goes through a transition as well; only the bare mode choice leads to the exit
  // question.
  if (_leaderboard.isShown()) return request(Transition::CloseTop);
  if (_readyPanel.isShown()) return request(Transition::CloseReady);
  askToExit();
}

// The menu is busy from the request on, so that a second press in the same frame does nothing.
void MyMainMenu::request(Transition transition) {
  _transition = transition;
  _hub.busy = _isTransitionPending = transition != Transition::None;
  _tweenTime = 0;
}

void MyMainMenu::runTransition(float dt) {
  // Clears the flag as it reads it, so each transition is begun once. The first step follows in
  // the same frame, with this frame's dt already counted.
  if (std::exchange(_isTransitionPending, false)) beginTransition();
  _tweenTime += dt;
  if (stepTransition()) request(Transition::None);
}

void MyMainMenu::beginTransition() {
  switch (_transition) {
    case Transition::ShowReady: return _readyPanel.initShowReady(_gameMode);
    case Transition::CloseReady: return _readyPanel.initCloseReady();
    case Transition::ShowTop: return _leaderboard.initShowTop();
    case Transition::CloseTop: return _leaderboard.initCloseTop();
    case Transition::Start: return _startAnimation.begin(_gameMode);
    case Transition::None: return;
  }
}

// Answers whether the transition is over.
bool MyMainMenu::stepTransition() {
  switch (_transition) {
    case Transition::ShowReady: return _readyPanel.runShowReady(_tweenTime);
    case Transition::CloseReady: return _readyPanel.runCloseReady(_tweenTime);
    case Transition::ShowTop: return _leaderboard.runShowTop(_tweenTime);
    case Transition::CloseTop: return _leaderboard.runCloseTop(_tweenTime);
    case Transition::Start: return _startAnimation.run(_tweenTime);
    case Transition::None: break;
  }
  // No transition counts as one that is over, so an idle menu requests None each frame, which
  // keeps the tween time at 0 and the buttons free.
  return true;
}
