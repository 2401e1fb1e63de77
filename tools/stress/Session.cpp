/*
 * Runs the game through a driver and checks it from a callback that the driver makes after each
 * frame. Calls such as monkey, tour and playAnyToResult move the driver on, and watch runs within
 * them: it looks for debts first, then adds to the site's figures and draws if asked. Jumps by
 * menu type go through open, which clears the main menu beforehand. Complaints takes the place of
 * the log sink while the session lives and then puts the outer one back.
 */
#include "tools/stress/Session.h"

#include <algorithm>

#include "core/gamemenu.h"
#include "data/Competition.h"
#include "data/LocalTime.h"
#include "game/MyPause.h"
#include "tools/drive/Monkey.h"
#include "tools/drive/Stage.h"
#include "tools/drive/WayOut.h"
#include "tools/drive/pilot/Autopilot.h"

namespace stress {
namespace {

using namespace gamemenu;

constexpr int FRAMES_PER_LOOK = 30;
constexpr double PILOTED_SECONDS = 8;
constexpr double LONGEST_FALL_SECONDS = 70;  // a run that nobody steers is over by then
constexpr double COUNT_UP_SECONDS = 6;       // of a result

constexpr MenuType OWN_SCENES[] = {MENU_MAIN_READY_CLASSIC, MENU_MAIN_READY_EXTREME,
                                   MENU_MAIN_READY_TREASURE, MENU_MAIN_COMPETITION,
                                   MENU_DAILY_AWARDS};
constexpr MenuType PUSHED_SCREENS[] = {MENU_SHOP_HERO, MENU_SHOP_PET, MENU_SHOP_ITEM_ALT,
                                       MENU_EQUIP, MENU_EVENT};
constexpr MenuType OVERLAYS[] = {MENU_QUEST, MENU_ACHIEVEMENT, MENU_DRAW, MENU_SETTINGS,
                                 MENU_ABOUT};
// The competition is not listed here because tour plays it apart, once under each set of rules.
constexpr MenuType RUNS[] = {MENU_LOAD_TUTORIAL, MENU_LOAD_CLASSIC, MENU_LOAD_EXTREME,
                             MENU_LOAD_TREASURE};
constexpr MenuType SCORED_RUNS[] = {MENU_LOAD_CLASSIC, MENU_LOAD_EXTREME, MENU_LOAD_TREASURE,
                                    MENU_LOAD_COMPETITION};

bool isScreen(engine::Node* node) {
  return dynamic_cast<vq::VqScene*>(node) || dynamic_cast<MyPause*>(node);
}

// A jump, unlike a player, leaves the main menu with a screen on it, even a spinning draw: they are
// taken off first, so that none piles up on another.
void dropOverlays() {
  engine::Node* menu = findScene(MENU_MAIN);
  if (!menu) return;
  // A copy, since removing a child changes the menu's own list during the loop.
  const auto children = menu->getChildren();
  for (const auto& child : children) {
    if (isScreen(&*child)) child->removeFromParent();
  }
}

}  // namespace

// The sink can be called as soon as it is set, so _mutex and _heard are declared before _outerSink
// and exist by then.
Complaints::Complaints()
    : _outerSink(engine::setLogSink([this](engine::LogLevel level, auto tag, auto text) {
        const std::lock_guard lock(_mutex);
        // Only the text decides what is a repeat: the same words with another tag or level are not
        // printed again.
        if (level == engine::LogLevel::Debug || !_heard.emplace(text).second) return;
        engine::printLogLine(level, tag, text);
      })) {}

Complaints::~Complaints() {
  engine::setLogSink(_outerSink);
}

bool Complaints::mention(std::string_view text) const {
  const std::lock_guard lock(_mutex);
  return std::ranges::any_of(_heard,
                             [&](const auto& line) { return line.find(text) != line.npos; });
}

// _complaints is declared before _driver, so it is built first and destroyed last, and also hears
// what is logged while the driver starts and ends.
Session::Session(Site& site, const Snapshot& save, Options options)
    : _site(site),
      _options(options),
      _driver({.save = site.saveFolder(),
               .seed = site.seed,
               .keepsGoing = options.allowsErrors,
               .application = options.application,
               .afterFrame = [this] { watch(); }}) {
  install(save);
}

void Session::startUp() {
  _driver.run("launch \n until InfoScene");
  open(MENU_LOADING);
  _driver.run("until MyOpen");
  open(MENU_MAIN);
}

void Session::monkey(double seconds) {
  const int64_t firstFrame = _driver.frame();
  drive::monkey(_driver, seconds);
  _site.figures["frames of the monkey"] += _driver.frame() - firstFrame;
}

void Session::findWayOut() {
  drive::findWayOut(_driver);
  ++_site.figures["ways out found"];
}

void Session::tour(double monkeySeconds) {
  const auto visit = [&](const auto& types, const auto& enter) {
    for (const MenuType type : types) {
      // Each visit starts from the main menu, which the overlays need as the scene to be shown on.
      open(MENU_MAIN);
      enter(type);
      monkey(monkeySeconds);
    }
  };
  const auto play = [this](MenuType type) {
    playToResult(type);
    _driver.step(drive::Driver::framesIn(COUNT_UP_SECONDS));
  };
  visit(OWN_SCENES, [this](MenuType type) { open(type); });
  visit(PUSHED_SCREENS, [](MenuType type) { pushScene(type, [] {}); });
  visit(OVERLAYS, [](MenuType type) { showOverlay(findScene(MENU_MAIN), type, [] {}); });
  visit(RUNS, play);
  for (const bool isExtreme : {false, true}) {
    // Moves the clock on a day at a time until the weekday has the wanted rules, and not at all if
    // today has them. The loop relies on the week holding days of both kinds.
    while (hasExtremeRules(getWeekday()) != isExtreme) {
      _driver.run(fmt::format("clock {}", SECONDS_PER_DAY));
    }
    visit(std::array{MENU_LOAD_COMPETITION}, play);
  }
}

void Session::playAnyToResult() {
  playToResult(SCORED_RUNS[_driver.random()() % std::size(SCORED_RUNS)]);
  ++_site.figures["results reached"];
}

void Session::open(int menuType) {
  dropOverlays();
  _driver.run(fmt::format("open {}", menuType));
}

void Session::playToResult(int menuType) {
  open(menuType);
  _driver.run("await scene != MyLoading");
  if (run::RunScene::running()) drive::autoplay(_driver, PILOTED_SECONDS);
  _driver.liftAll();
  if (menuType == MENU_LOAD_TUTORIAL) return;  // it waits for the player
  _driver.stepUntil([] { return !run::RunScene::running(); }, LONGEST_FALL_SECONDS);
}

void Session::watch() {
  // Throws on a debt, so that frame is neither counted nor drawn.
  requireNoDebt();
  ++_site.figures["frames"];
  if (_driver.frame() % FRAMES_PER_LOOK == 0) countScreens();
  if (_options.framesPerPicture > 0 && _driver.frame() % _options.framesPerPicture == 0) {
    _driver.draw();
    ++_site.figures["frames drawn"];
  }
}

void Session::countScreens() {
  std::set<std::string> screens{drive::sceneClass()};
  for (engine::Node* node : drive::stageNodes()) {
    if (isScreen(node) && node->isVisibleInTree()) screens.insert(drive::classOf(*node));
  }
  // A look stands for the 30 frames up to the next, so a screen seen at three looks counts 90. The
  // set keeps several nodes of one class from counting more than once a look.
  for (const std::string& screen : screens) _site.figures["frames in " + screen] += FRAMES_PER_LOOK;
}

}  // namespace stress
