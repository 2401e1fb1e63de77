/*
 * Steps the game through one continuous sitting and fills a report on the way: first the menus,
 * then the modes, then a long run. Each measured frame takes a timed step of logic and, when it is
 * due or a switch happens, a timed drawing. The stages share one driver, meter and report, and
 * some start from the state the one before has left, so their order matters. A wait that runs out
 * of time throws, and no partial report comes back.
 */
#include "tools/bench/Tour.h"

#include <fmt/core.h>

#include <algorithm>
#include <iterator>
#include <stdexcept>

#include "core/gamemenu.h"
#include "data/LocalTime.h"
#include "engine/audio/Audio.h"
#include "tools/bench/Drawn.h"
#include "tools/bench/Meter.h"
#include "tools/drive/Stage.h"
#include "tools/drive/pilot/Autopilot.h"

namespace bench {
namespace {

using namespace gamemenu;
using drive::Driver;
using run::RunScene;

constexpr size_t FRAMES_PER_CALIBRATION = 8;
constexpr size_t FEWEST_CALIBRATIONS = 7;  // or one disturbed measurement decides a short row
constexpr int REDRAWS_OF_A_SWITCH = 4;
constexpr double SETTLE_SECONDS = 0.6;
constexpr double LONGEST_WAIT_SECONDS = 30;
constexpr int WAITING_DRAWS_EVERY = 60;
// In seconds, so that a day comes to 24 * 60 * 60 = 86400.
constexpr int MINUTE = 60;
constexpr int DAY = 24 * 60 * MINUTE;
constexpr int EARLY_MINUTE = 5;
constexpr int LATE_MINUTE = 30;

struct Screen {
  std::string_view name;
  MenuType type;
  bool isOverlay = false;  // over the main menu
};

constexpr Screen SCREENS[]{{"title", MENU_TITLE},
                           {"daily awards", MENU_DAILY_AWARDS},
                           {"main menu", MENU_MAIN},
                           {"ready panel", MENU_MAIN_READY_CLASSIC},
                           {"competition panel", MENU_MAIN_COMPETITION},
                           {"hero shop", MENU_SHOP_HERO},
                           {"pet shop", MENU_SHOP_PET},
                           {"item shop", MENU_SHOP_ITEM},
                           {"equipment", MENU_EQUIP},
                           {"events", MENU_EVENT},
                           {"daily tasks", MENU_QUEST, true},
                           {"achievements", MENU_ACHIEVEMENT, true},
                           {"lucky draw", MENU_DRAW, true},
                           {"settings", MENU_SETTINGS, true},
                           {"about", MENU_ABOUT, true},
                           {"notice", MENU_NOTICE, true},
                           {"help", MENU_HELP_01, true}};

// Nothing interrupts this player: the hints have been seen and the day's award taken.
void prepareSave(Driver& driver) {
  // Right only while the help pages are consecutive in the enumeration.
  constexpr int HELP_PAGES = MENU_HELP_13 - MENU_HELP_01 + 1;
  // The one argument fills both places, so the starting day and today are the same day.
  driver.run(fmt::format(R"(
    install
    set isHighQuality bool true
    set isFristInit bool false
    set isFristTop bool false
    set isTeaching bool true
    set flag_challengeHelp bool false
    set isAwardsReceived bool true
    set startDay int {0}
    set today int {0})",
                         getLocalDay()));
  for (int page = 1; page <= HELP_PAGES; ++page) {
    // Pads the number to two digits: page 3 sets isHelp_03.
    driver.run(fmt::format("set isHelp_{:02} bool false", page));
  }
}

// What a switch changes. Null outside a run.
std::pair<const MyMap*, bool> courseState() {
  const RunScene* scene = RunScene::running();
  if (!scene) return {};
  // The map is compared by its address, so moving to another map object counts as a change even if
  // the two hold the same content.
  return {&scene->world().stage.course.curMap(), scene->world().stage.isFever};
}

// False without a run scene, after its end and from the moment of death. It cuts a mode's
// measurement short, but in the long run it means failure.
bool isRunUnderWay() {
  const RunScene* scene = RunScene::running();
  return scene && !scene->hasEnded() && !scene->world().stage.isDead;
}

// Good for one sitting: take() moves the report out at the end.
class Tour {
 public:
  Tour(const Pace& pace, const std::string& saveFolder)
      : _pace(pace), _driver({.save = saveFolder}) {}

  Report take() {
    launch();
    for (const Screen& screen : SCREENS) visit(screen);
    playModes();
    playLongRun();
    _report.gameMegabytes = peakMegabytes();  // before what measures the drawing is added
    std::ranges::move(measureDrawnInRun(_driver), std::back_inserter(_report.drawn));
    return std::move(_report);
  }

 private:
  // The save has to be prepared before the game launches, and the tap has to wait for the scene
  // that it is meant for.
  void launch() {
    engine::audio::open();
    prepareSave(_driver);
    _driver.launch();
    waitFor("InfoScene");
    _driver.run("tap start");
    waitFor("MyOpen");
  }

  void visit(const Screen& screen) {
    // An overlay gets a newly requested main menu beneath it, so nothing is carried over from the
    // overlay before.
    replaceScene(screen.isOverlay ? MENU_MAIN : screen.type);
    engine::Node* overlay =
        screen.isOverlay ? showOverlay(findScene(MENU_MAIN), screen.type) : nullptr;
    measureScreen(screen.name);
    if (screen.type == MENU_ACHIEVEMENT) {
      if (!overlay) throw std::runtime_error("the achievements were not shown over the menu");
      _report.drawn.push_back(measureRecycledRow(_driver, *overlay));
    }
    if (overlay) overlay->removeFromParent();
  }

  // The order carries meaning: the pause is measured in the run that the classic mode leaves
  // behind, the result follows the end of the treasure run, and the clock moves on a day between
  // the two competitions.
  void playModes() {
    play("tutorial", MENU_LOAD_TUTORIAL, _pace.run);
    play("classic", MENU_LOAD_CLASSIC, _pace.classicRun);
    _driver.run("background \n foreground");
    // Marked as a run, so that its logic and draw calls are held to the targets for runs too.
    measureScreen("pause").isRun = true;
    play("extreme", MENU_LOAD_EXTREME, _pace.run);
    play("treasure", MENU_LOAD_TREASURE, _pace.run);
    waitFor("GameEnd");
    measureScreen("result");
    play("classic competition", MENU_LOAD_COMPETITION, _pace.run);
    _driver.run(fmt::format("clock {}", DAY));  // to Tuesday
    play("extreme competition", MENU_LOAD_COMPETITION, _pace.run);
  }

  void playLongRun() {
    load(MENU_LOAD_CLASSIC);
    drive::Autopilot pilot(_driver);
    for (int minute = 1; minute <= LATE_MINUTE; ++minute) {
      Minute measured;
      const int frames = Driver::framesIn(MINUTE);
      for (int frame = 0; frame < frames; ++frame) {
        pilot.touch();
        // Multiplies before dividing, which spreads the frames evenly over the parts. With 3600
        // frames a minute, frames 0 to 59 go to part 0, frame 60 to part 1 and frame 3599 to part
        // 59, the last.
        const size_t part = Minute::PARTS * frame / frames;
        measured.logic[part].add(step());
        measured.reference[part].add(referenceMillis());
        measured.nodes.add(engine::Node::liveCount());
      }
      // Checked once a minute, before the minute is stored, so a run that ended never supplies the
      // early or late figures.
      if (!isRunUnderWay()) throw drive::Failure(fmt::format("the run ended in minute {}", minute));
      // Stands outside the timed step, so it adds nothing to the logic's time.
      _meter.drawStage();  // for the memory that drawing takes
      if (minute == EARLY_MINUTE) _report.early = measured;
      if (minute == LATE_MINUTE) _report.late = measured;
    }
  }

  // --- Getting there ---

  double step() {
    return millisOf([this] { _driver.step(); });
  }

  // What passes meanwhile is drawn now and then, so that it takes its share of memory.
  void waitUntil(const std::function<bool()>& isThere) {
    // Tests before stepping, so a condition that already holds costs no frame. The limit counts
    // frames of game time, not time on the wall.
    for (int frame = 0; !isThere(); ++frame) {
      if (frame > Driver::framesIn(LONGEST_WAIT_SECONDS)) {
        throw drive::Failure("the game does not get past " + drive::sceneClass());
      }
      step();
      if (frame % WAITING_DRAWS_EVERY == 0) _meter.drawStage();
    }
  }

  void waitFor(std::string_view sceneClass) {
    waitUntil([sceneClass] { return drive::sceneClass() == sceneClass; });
  }

  void load(MenuType mode) {
    replaceScene(mode);
    // Waiting for the run alone would end at once if an earlier run were still there.
    waitFor("MyLoading");
    waitUntil(RunScene::running);
  }

  // --- Measuring ---

  Row& measureScreen(std::string_view name) {
    // These frames pass unmeasured, so that the change of screen does not weigh on the row.
    _driver.step(Driver::framesIn(SETTLE_SECONDS));
    // The reference holds only until another row is added, so callers must be done with it by
    // then.
    Row& row = _report.rows.emplace_back(Row{.name = std::string(name)});
    for (int frame = 0; frame < Driver::framesIn(_pace.screen); ++frame) measureFrame(row);
    return row;
  }

  void play(std::string_view name, MenuType mode, double seconds) {
    load(mode);
    Row& row = _report.rows.emplace_back(Row{.name = std::string(name), .isRun = true});
    drive::Autopilot pilot(_driver);
    // A run that ends early just leaves a shorter row; that is no failure here.
    for (int left = Driver::framesIn(seconds); left > 0 && isRunUnderWay(); --left) {
      pilot.touch();
      measureFrame(row);
    }
  }

  void measureFrame(Row& row) {
    const auto before = courseState();
    const double logic = step();
    // Asks first whether the run goes on, since its end also changes the state but is no switch.
    const bool isSwitch = isRunUnderWay() && courseState() != before;
    // Read before this frame's logic is added, so the first frame is due: with drawsEvery at 4,
    // frames 0, 4 and 8 are drawn.
    const bool isDue = row.logic.count() % _pace.drawsEvery == 0;
    row.logic.add(logic);
    if (!isDue && !isSwitch) return;

    const Meter::Drawing drawing = _meter.drawStage();
    if (isSwitch) row.switches.add(logic + drawing.submitMillis + typicalWait(drawing));
    // Comes before the frame is added, so even a row with a single drawn frame has a unit to be
    // divided by.
    calibrate(row);
    row.frames.add(logic + drawing.millis());
    row.drawCalls.add(drawing.drawCalls);
  }

  // Measures the unit now and then between the row's frames, as the machine's other work changes.
  void calibrate(Row& row) {
    // The first seven drawn frames each bring a measurement, then every eighth does: 20 drawn
    // frames give 7, and two more when 8 and 16 are already counted, so 9.
    if (row.layers.count() < FEWEST_CALIBRATIONS ||
        row.frames.count() % FRAMES_PER_CALIBRATION == 0) {
      row.layers.add(_meter.layerMillis());
    }
  }

  // A single wait tells more about the machine's other work than about the picture. What happens
  // only once, such as an upload, is no part of the wait.
  double typicalWait(const Meter::Drawing& first) {
    Samples waits;
    waits.add(first.waitMillis);
    // Draws again without a step between, so the game has not moved on. With waits of 9, 3, 3, 4
    // and 3 ms the median is 3, and the first one's 9 does not count.
    for (int i = 0; i < REDRAWS_OF_A_SWITCH; ++i) waits.add(_meter.drawStage().waitMillis);
    return waits.median();
  }

  // Members are initialized in this order, so the report has to stay between the meter and the
  // driver: below the driver, its memory for the window would take in what the driver allocates.
  const Pace _pace;
  Meter _meter;
  Report _report{.windowMegabytes = peakMegabytes()};  // so far only the window has been opened
  Driver _driver;
};

}  // namespace

Report takeTour(const Pace& pace, const std::string& saveFolder) {
  return Tour(pace, saveFolder).take();
}

}  // namespace bench
