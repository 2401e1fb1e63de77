/*
 * Presents the result of a run as a chain of states, each drawn frame by frame until it hands over
 * to the next. The first update commits the run, and the verdict it gets back decides later
 * whether the record is celebrated. Button handlers mostly set flags that the next update reads,
 * so the display changes in one place. A skip goes straight to the final values, where the normal
 * course ends as well. From then on the scene lets off fireworks and waits for the player.
 */
#include "game/GameEnd.h"

#include "core/Fireworks.h"
#include "core/bindButton.h"
#include "data/Numbers.h"
#include "data/SaveData.h"
#include "game/ModeMenu.h"

using namespace engine;

namespace {

constexpr int Z_ABOVE_LAYOUT = 1000;

constexpr float REST_SECONDS = 0.2f;
constexpr float POP_SECONDS = 0.2f;
constexpr float STAMP_SECONDS = 0.5f;

// A count takes this long to reach its threshold, and goes on at the same pace beyond it.
constexpr float COUNT_SECONDS = 0.5f;
constexpr float DISTANCE_THRESHOLD = 1000;
constexpr float POINTS_THRESHOLD = 12000;

// The bonus panel grows, overshoots and settles.
float popScale(float seconds) {
  constexpr float HALF = POP_SECONDS / 2;
  // The scale is 0.3 at the start and about 0.52 after 0.1 seconds, 1.3 just past that and about
  // 1.24 at 0.2 seconds. Later times give exactly 1.
  const auto curve = [](float t) { return std::cbrt(t * t * t / HALF); };
  if (seconds > POP_SECONDS) return 1;
  return seconds > HALF ? 1.3f - curve(seconds - HALF) * 0.3f : curve(seconds) + 0.3f;
}

// The record's seal comes down from 5.5 times its size.
float stampScale(float seconds) {
  // At 0 seconds this is 1 + 9 * 0.5 = 5.5, at 0.3 seconds 2.8. The lower bound of zero holds the
  // seal at its normal size afterwards.
  return 1 + 9 * std::max(STAMP_SECONDS - seconds, 0.0f);
}

}  // namespace

GameEnd* GameEnd::create(const EndParameters& record, e_gameMode mode) {
  return engine::create<GameEnd>(record, mode);
}

bool GameEnd::init(const EndParameters& record, e_gameMode mode) {
  if (!Scene::init()) return false;
  _run = {record, mode};
  _view.load(_run);

  const ui::Layout& layout = _view.layout();
  addChild(layout.root(), 0, "ui");
  bindButton(layout.get(ResultView::TAG_BACK), [this] { onResultBack(); });
  bindButton(
      layout.get(ResultView::TAG_SKIP), [this] { onResultSkip(); }, sound::SE_NONE);
  bindButton(layout.get(ResultView::TAG_MENU), [this] { onResultMenu(); });

  // The rival is copied here, ahead of the commit in the first update, so later changes to the
  // board do not alter what the rank-up display shows.
  if (const std::optional<int> row = _run.overtakenRow()) {
    _rival = MyKTPlay::_instance->board[*row];
    _rivalIndex = *row;
    _rankUpPending = true;
  }
  scheduleUpdate();
  return true;
}

void GameEnd::update(float dt) {
  // exchange hands back the old flag, which is false in the first frame only, so the run is
  // committed exactly once. It must come before the steps, because they read the verdict.
  if (!std::exchange(_committed, true)) _verdict = _run.commit();
  _stateTime += dt;
  if (_counter) _counter->run(dt);
  // The request stays set, but finalParameters moves to the final state, so this shortcut is taken
  // no more than once.
  if (_skipRequested && _state != State::Final) return finalParameters();

  stepPresentation();
  if (_state == State::Final) letOffFireworks(dt);
  if (_showRankUp) initShowRankUp();
  _view.slideRankUpRows();
}

void GameEnd::stepPresentation() {
  switch (_state) {
    case State::CountDistance: return countDistance();
    case State::CountPoints: return countPoints();
    case State::ShowWinnings:
      _view.showWinnings(_run.params.gold, _run.params.diamond, _run.params.ticket);
      return nextState();
    // Puts the panel up at its smallest scale, 0.3, so that the pop in the next state has
    // something to grow from.
    case State::AddBonuses: addBonuses(popScale(0)); return nextState();
    case State::PopBonuses: return popBonuses();
    case State::CheckRecord:
      // Without a record the stamp is left out and the chain ends here.
      if (!_verdict.isRecord) return finalParameters();
      _view.showNewRecord(0);
      return nextState();
    case State::StampRecord: return stampRecord();
    case State::Final: return;
    default:
      // The four rest states land here and differ only in their place in the order.
      if (_stateTime > REST_SECONDS) nextState();
  }
}

void GameEnd::nextState() {
  // Relies on the order of the enum, so a new state has to be declared at its turn. It must not be
  // called in the final state, which has no successor.
  _state = static_cast<State>(static_cast<int>(_state) + 1);
  _stateTime = 0;
}

void GameEnd::countDistance() {
  const std::optional<int> metres = countUpTo(_run.params.distance, DISTANCE_THRESHOLD);
  if (!metres) return;
  _view.showDistance(*metres);
  showScoreSoFar(*metres, 0);
}

void GameEnd::countPoints() {
  const std::optional<int> points = countUpTo(_run.params.performance, POINTS_THRESHOLD);
  if (!points) return;
  _view.showPoints(*points);
  showScoreSoFar(_run.params.distance, *points);
}

// How far the count has come; nothing in the frame that starts it. Its end is the state's end.
std::optional<int> GameEnd::countUpTo(int total, float threshold) {
  if (!_counter) {
    _counter = vq::VqCounter::create(0, total, COUNT_SECONDS, threshold);
    return std::nullopt;
  }
  if (!_counter->isComplete()) return static_cast<int>(_counter->getNumber());
  // Cleared so that the next count finds no counter and creates its own.
  _counter.reset();
  nextState();
  return total;
}

void GameEnd::showScoreSoFar(int metres, int points) const {
  // Multiplied in 64 bits, since a long distance could overflow an int before saturated brings the
  // sum back into range. Where the goal is not the score, the finished result is shown from the
  // start.
  const int sum = saturated(int64_t{metres} * RunResult::POINTS_PER_METRE + points);
  _view.showScore(_run.goal() == RunResult::Goal::Score ? sum : _run.score());
}

void GameEnd::addBonuses(float panelScale) const {
  _view.showWinnings(_run.gold(), _run.diamonds(), _run.params.ticket);
  _view.showScore(_run.score());
  _view.showBonuses(_run.params, panelScale);
}

void GameEnd::popBonuses() {
  _view.showBonuses(_run.params, popScale(_stateTime));
  if (_stateTime > POP_SECONDS) nextState();
}

void GameEnd::stampRecord() {
  _view.showNewRecord(stampScale(_stateTime));
  if (_stateTime >= STAMP_SECONDS) finalParameters();
}

// Sets every value anew and does not rely on the steps before it, so a skip from any state ends in
// the same picture as the full course.
void GameEnd::finalParameters() {
  _state = State::Final;
  _view.showDistance(_run.params.distance);
  _view.showPoints(_run.params.performance);
  addBonuses(1);
  if (_verdict.isRecord) {
    _view.showBest(_verdict.score);
    _view.showNewRecord(1);
  }
  if (_run.params.ticket > 0 && !SaveData::_isHelp_04) {
    if (Node* draw = gamemenu::getScene(gamemenu::MENU_DRAW)) addChild(draw, Z_ABOVE_LAYOUT);
  }
  _view.showPieces(_run.params);
}

// The last step's clock runs on as the countdown to the next firework, so the first one waits as
// long as that step lasted. `update` adds each frame's time once, and this takes it away twice.
void GameEnd::letOffFireworks(float dt) {
  if (_stateTime < 0) {
    addFireworks(fireworks::randomPlace());
    _stateTime = fireworks::nextDelay();
  }
  _stateTime -= 2 * dt;
}

void GameEnd::addFireworks(engine::Vec2 position) {
  fireworks::burst(*this, position);
}

void GameEnd::initShowRankUp() {
  // The index counts from 0, the rank shown from 1. Clearing the pending flag lets the next press
  // of the back button leave the scene.
  _view.showRankUp(_rivalIndex + 1, _run.score(), _rival);
  _rankUpPending = false;
  _showRankUp = false;
}

void GameEnd::onResultBack() {
  // The same button does the next sensible thing: it skips the count, then shows a pending
  // rank-up, then leaves.
  if (_state != State::Final) {
    _skipRequested = true;
  } else if (_rankUpPending) {
    _showRankUp = true;
  } else {
    onResultMenu();
  }
}

void GameEnd::onResultSkip() {
  _skipRequested = true;
}

void GameEnd::onResultMenu() const {
  if (_run.mode != MODE_TUTORIAL) gamemenu::replaceScene(menuOfMode(_run.mode));
}
