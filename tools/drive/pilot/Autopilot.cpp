/*
 * Turns the state of a run into button presses, one decision a frame. touch lifts the last tap,
 * then deals with a help page, a tutorial lesson or ordinary play, where steer takes the next step
 * of a plan and makes a new one when its premises change, it runs short or the hero strays. One
 * finger taps and the other holds, so a swing or a flight can go on meanwhile. The caller must
 * step the driver after each touch.
 */
#include "tools/drive/pilot/Autopilot.h"

#include "engine/scene/Director.h"
#include "game/world/MyDragon.h"
#include "tools/drive/Stage.h"

namespace drive {
namespace {

using engine::Node;

const std::string TAPPING = "the autopilot's right thumb";
const std::string HOLDING = "the autopilot's left thumb";

constexpr std::string_view HELP_PAGES[] = {"help", "sphelp"};
constexpr int TUTORIAL_EXIT_BUTTON = 357;

// Frames of a plan that are left when the next is made: at a good moment, and at the latest.
constexpr size_t PLAN_ANEW_AT = 165;
constexpr size_t PLAN_ANEW_BY = 105;
constexpr float OFF_COURSE_PX = 0.5f;

// The frontmost widget inside `node` that a touch at its centre would reach.
Node* frontButton(Node& node) {
  if (!node.isVisible()) return nullptr;
  const auto& children = node.getChildren();
  for (auto child = children.rbegin(); child != children.rend(); ++child) {
    if (Node* button = frontButton(**child)) return button;
  }
  return engine::Director::get().input().targetAt(centreOf(node)) == &node ? &node : nullptr;
}

bool isSprinting(const MyHero& hero) {
  return hero.accelerated && !hero.dragon->isVisible();
}

}  // namespace

// A swing goes on, so that a script may stop anywhere for a picture and then play on.
Autopilot::~Autopilot() {
  const run::RunScene* scene = run::RunScene::running();
  lift(TAPPING);
  // Lifting would end the swing, so the finger stays down while a rope is out.
  if (!scene || !scene->world().hook.rope()) lift(HOLDING);
}

void Autopilot::touch() {
  // Read before the lift: a tap lasts one frame, and the call that lifts it makes no new tap on a
  // help page or in a lesson, so two such taps have a frame between them.
  const bool hasTapped = _driver.isHeld(TAPPING);
  lift(TAPPING);
  ++_framesSincePress;
  run::RunScene* scene = run::RunScene::running();
  if (!scene || (!hasTapped && closeHelpPage(*scene))) return _plan.clear();

  const run::World& world = scene->world();
  const bool isMoving =
      std::exchange(_lastMapX, world.stage.course.mapX()) != world.stage.course.mapX();
  if (world.stage.rules.mode == MODE_TUTORIAL) {
    if (!hasTapped) followLesson(world.stage.hud);
  } else if (isMoving && world.stage.runSpeed > 0 && !isSprinting(world.stage.hero)) {
    steer(world);
  } else {
    _plan.clear();
    _step = {};
  }
}

bool Autopilot::closeHelpPage(Node& scene) {
  for (const std::string_view name : HELP_PAGES) {
    Node* page = scene.getChildByName(name);
    if (!page) continue;
    if (const Node* button = frontButton(*page)) press(TAPPING, *button);
    // True even when no button can be reached, since the page still has to go before play resumes.
    return true;
  }
  return false;
}

// The tutorial stops and shows the one button that it waits for.
void Autopilot::followLesson(const run::Hud& hud) {
  const Node& rope = hud[hud.layout().ropeButton];
  if (rope.isVisibleInTree()) return _driver.isHeld(HOLDING) ? lift(HOLDING) : press(HOLDING, rope);
  for (const int tag : {hud.layout().jumpButton, TUTORIAL_EXIT_BUTTON}) {
    if (hud[tag].isVisibleInTree()) return press(TAPPING, hud[tag]);
  }
}

void Autopilot::steer(const run::World& world) {
  const Premises premises = premisesOf(world);
  // Holding means another button for a dragon, so the finger must come off when he changes.
  if (premises.isDragon != _premises.isDragon) lift(HOLDING);
  if (premises != _premises || needsPlan(world)) {
    _premises = premises;
    _plan = premises.isDragon ? planFlight(world, _driver.isHeld(HOLDING))
                              : planRun(world, _framesSincePress);
    // A plan shorter than PLAN_FRAMES ran up to the end of the chunk, so needsPlan does not ask
    // for more when it runs low.
    _planReachesEnd = std::ssize(_plan) < PLAN_FRAMES;
  }
  if (_plan.empty()) return;
  _step = _plan.front();
  _plan.pop_front();
  makeMove(world);
}

Autopilot::Premises Autopilot::premisesOf(const run::World& world) {
  const run::Stage& stage = world.stage;
  const MyMap& map = stage.course.curMap();
  const auto isCloud = [](const auto& road) { return road.getInt(MyMap::KEY_FLOAT_CLOUD) == 1; };
  return {&map, stage.runSpeed, static_cast<size_t>(std::ranges::count_if(map.roadList, isCloud)),
          stage.hero.giant, stage.hero.dragon->isVisible()};
}

bool Autopilot::needsPlan(const run::World& world) const {
  // _step.position is where the plan expected the hero after its last step. For a dragon only the
  // height counts.
  const engine::Vec2 miss = world.stage.hero.getPosition() - _step.position;
  if (_plan.empty() || (_premises.isDragon ? std::abs(miss.y) : miss.length()) > OFF_COURSE_PX) {
    return true;
  }
  // With 140 frames left, a new plan is made only if the last step marks a good moment; with 105
  // it is made regardless.
  return !_planReachesEnd && _plan.size() <= (_step.mayPlanAnew ? PLAN_ANEW_AT : PLAN_ANEW_BY);
}

void Autopilot::makeMove(const run::World& world) {
  const run::Hud& hud = world.stage.hud;
  const int holdButton = _premises.isDragon ? run::hud::FLY_BUTTON : hud.layout().ropeButton;
  switch (_step.move) {
    case Move::Jump: return press(TAPPING, hud[hud.layout().jumpButton]);
    case Move::Hold: return press(HOLDING, hud[holdButton]);
    case Move::LetGo: return lift(HOLDING);
    case Move::None:
      // On foot, Move::None releases a hold once the rope is gone; for a dragon it leaves the
      // finger as it is.
      if (!_premises.isDragon && !world.hook.rope()) lift(HOLDING);
  }
}

void Autopilot::press(const std::string& finger, const Node& button) {
  lift(finger);
  _driver.press(finger, centreOf(button));
  _framesSincePress = 0;
}

void Autopilot::lift(const std::string& finger) {
  if (_driver.isHeld(finger)) _driver.lift(finger);
}

void autoplay(Driver& driver, double seconds, const std::function<bool()>& isDone) {
  const engine::Handle<run::RunScene> scene = run::RunScene::running();
  if (!scene) throw Failure("there is no run in " + sceneClass());
  Autopilot pilot(driver);
  // The scene is compared before each frame, so a new run that replaces this one ends the play
  // too.
  for (int left = Driver::framesIn(seconds); left > 0 && run::RunScene::running() == scene;
       --left) {
    if (isDone && isDone()) return;
    pilot.touch();
    driver.step();
  }
}

}  // namespace drive
