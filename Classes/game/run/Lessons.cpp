/*
 * Runs the tutorial as a row of stops at event points of the current chunk. Passing a point starts
 * its lesson: what lies below the backdrop is paused, the page's text appears and one button goes
 * live, and the right press ends the lesson and hands the move to the world. _teaching tells
 * whether the world is held, while _lesson keeps the last lesson after it has ended, which is how
 * a rope let go too early is noticed.
 */
#include "game/run/Lessons.h"

#include <array>

#include "core/Pausing.h"
#include "core/VqActions.h"
#include "core/bindButton.h"
#include "core/gamemenu.h"
#include "data/SaveData.h"
#include "engine/scene/Sprite.h"
#include "game/run/Walk.h"

namespace run {
namespace {

constexpr int BACKDROP = 326;
constexpr int ROPE_IDLE_IMAGE = 329;
constexpr int JUMP_IDLE_IMAGE = 330;
constexpr int TEXT_HOLDER = 334;
constexpr int END_PANEL = 348;
constexpr int EXIT_BUTTON = 357;

struct Page {
  int text;
  bool teachesRope;
};

// Indexed by Lesson. LESSON_END has no entry, so it must be ruled out before each lookup.
// LESSON_ROPE and LESSON_HOLD_ROPE share text 339.
constexpr std::array<Page, Lessons::LESSON_END> PAGES{
    {{335, false}, {338, false}, {339, true}, {339, true}, {340, true}, {341, false}}};

constexpr engine::Vec2 JUMP_RING_POSITION{1200, 80};
constexpr engine::Vec2 ROPE_RING_POSITION{80, 80};
constexpr engine::Vec2 MARKER_LIFT{0, 50};
constexpr float MARKER_BOB_SECONDS = 2;
constexpr float MARKER_BOB = 10;

std::optional<Lessons::Lesson> lessonOf(const engine::MapObject& point) {
  const int value = point.getInt("eventtype", -1);
  if (value < 0 || value > Lessons::LESSON_END) return std::nullopt;
  return static_cast<Lessons::Lesson>(value);
}

void onTutorialExit() {
  const bool wasFirst = !SaveData::_isTeaching;
  if (wasFirst) SaveData::setIsTeaching(true);
  gamemenu::replaceScene(wasFirst ? gamemenu::MENU_MAIN_READY_CLASSIC : gamemenu::MENU_MAIN);
}

}  // namespace

// The controls are built by addControl, which already uses _stage, so _stage has to stay declared
// before them.
Lessons::Lessons(World& world, InputQueue& input)
    : _world(world),
      _stage(world.stage),
      _jump(addControl(_stage.rules.hud.jumpButton, JUMP_IDLE_IMAGE, JUMP_RING_POSITION, "331")),
      _rope(addControl(_stage.rules.hud.ropeButton, ROPE_IDLE_IMAGE, ROPE_RING_POSITION, "333")) {
  Hud& hud = _stage.hud;
  input.bindPress(hud[_jump.button], ACT_JUMP);
  input.bindHold(hud[_rope.button], ACT_ROPE_PRESS, ACT_ROPE_RELEASE);
  bindButton(&hud[EXIT_BUTTON], onTutorialExit);
  hud.hide({END_PANEL});
  // No lesson is running yet, so this resumes nothing and only sets the pages and buttons to their
  // idle look.
  teachEnd();
}

void Lessons::markLessonPoints() {
  engine::frames::addSheet("data/map/items.plist");
  MyMap& map = _stage.course.curMap();
  for (const engine::MapObject& point : map.eventList) {
    // A point without a valid lesson is folded into LESSON_HOLD_ROPE, so one test skips both it
    // and the end of a swing.
    if (lessonOf(point).value_or(LESSON_HOLD_ROPE) == LESSON_HOLD_ROPE) continue;
    auto* marker = engine::Sprite::createWithSpriteFrameName("xinshou_19.png");
    // A map offset of 0 gives the place within the chunk, which a child of the map needs;
    // passLessonPoints passes the map's x to compare with the hero.
    marker->setPosition(boxOf(point, 0).centre + MARKER_LIFT);
    marker->runAction(
        engine::act::repeatForever(vq::FloatAction::create(MARKER_BOB_SECONDS, MARKER_BOB)));
    map.addChild(marker, MyMap::Z_OBJECTS);
  }
}

void Lessons::passLessonPoints() {
  MyMap& map = _stage.course.curMap();
  // Goes backwards because points are removed from the list during the walk.
  for (const engine::MapObject& point : lastToFirst(map.eventList)) {
    if (_stage.hero.getPositionX() <= boxOf(point, map.getPositionX()).centre.x) continue;
    const auto lesson = lessonOf(point);
    if (lesson == LESSON_HOLD_ROPE) {
      // Makes isThrowLesson false, so from the end of the swing on, letting go no longer counts as
      // too early.
      _lesson = LESSON_JUMP;
    } else if (lesson) {
      teach(*lesson);
    }
    // Without this the hero, still beyond the point, would start the same lesson again on the next
    // call.
    map.removeEventPoint(point);
  }
}

void Lessons::onJumpPressed() {
  if (!_teaching || _lesson == LESSON_END || PAGES[_lesson].teachesRope) return;
  teachEnd();
  _world.moves.jump();
}

void Lessons::onRopePressed() {
  if (!_teaching) return;
  if (isThrowLesson()) {
    teachEnd();
    _world.moves.pressRope();
  } else if (_lesson == LESSON_HOLD_ROPE) {
    // Back to a throw lesson without showing its page, so that another early release brings the
    // hold lesson up again.
    _lesson = LESSON_ROPE;
    teachEnd();
  }
}

// The hero never lets go early: the world waits until the button is held again.
void Lessons::onRopeReleased() {
  if (!_teaching && isThrowLesson()) teach(LESSON_HOLD_ROPE);
}

Lessons::Control Lessons::addControl(int button, int idleImage, engine::Vec2 position,
                                     std::string_view name) {
  auto* ring = engine::Armature::load("ui/Animation_help.ExportJson", "guangquan");
  ring->setPosition(position);
  _stage.scene.addChild(ring, z::OVER_HUD, name);
  return {button, idleImage, ring};
}

void Lessons::setLive(const Control& control, bool live) {
  _stage.hud[control.button].setVisible(live);
  _stage.hud[control.idleImage].setVisible(!live);
  control.ring->setVisible(live);
}

void Lessons::teach(Lesson lesson) {
  teachEnd();
  _lesson = lesson;
  _teaching = true;
  standStill();
  // _teaching stays set, so the world remains held behind the end panel or the help page.
  if (lesson == LESSON_END) return endTutorial();
  _stage.hud.show({BACKDROP, TEXT_HOLDER, PAGES[lesson].text});
  setLive(PAGES[lesson].teachesRope ? _rope : _jump, true);
}

// What lies under a lesson stands still, so that a picture of it can stand in for it.
void Lessons::standStill() {
  pauseBelow(&_stage.hud[BACKDROP]);
}

void Lessons::teachEnd() {
  // Resumes only what a lesson has paused, and only once, however often this is called.
  if (std::exchange(_teaching, false)) resumeBelow(&_stage.hud[BACKDROP]);
  _stage.hud.hide({BACKDROP, TEXT_HOLDER});
  for (const Page& page : PAGES) _stage.hud.hide({page.text});
  setLive(_jump, false);
  setLive(_rope, false);
}

// The first time, a help page leads on to a classic run.
void Lessons::endTutorial() {
  if (!SaveData::_isHelp_03) return _stage.hud.show({BACKDROP, TEXT_HOLDER, END_PANEL});
  // Cleared before the overlay opens, so the next time the tutorial ends the panel is shown
  // instead.
  SaveData::setIsHelp_03(false);
  SaveData::setIsTeaching(true);
  gamemenu::showOverlay(&_stage.scene, gamemenu::MENU_HELP_03, {}, gamemenu::HELP_OVERLAY);
}

}  // namespace run
