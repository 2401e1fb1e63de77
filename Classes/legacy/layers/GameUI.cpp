/*
 * Runs one round of the game: onEnter sets up the catcher, the ground and the pause button, and
 * update then moves the clocks on, adds pieces and tests them against the catcher. The work in
 * update depends on the shared state being Playing, so an overlay halts it by changing that state.
 * A caught piece passes through onCaught, which leads to the magnet, to an explosion that costs
 * time, or to points and progress toward a shield. When time runs out, endGame stores the score
 * and puts up the result overlay.
 */
#include "legacy/layers/GameUI.h"

#include "legacy/LegacyLog.h"
#include "legacy/Screen.h"
#include "legacy/Timer.h"
#include "legacy/app/AppManager.h"
#include "legacy/layers/Overlays.h"
#include "legacy/math/MathTool.h"
#include "legacy/sprites/Boom.h"
#include "legacy/sprites/Formations.h"
#include "legacy/storage/DB.h"

namespace legacy {

using namespace engine;

namespace {

constexpr Vec2 GROUND_POSITION{640, 85};
constexpr Vec2 PAUSE_POSITION{1226, 668};
constexpr int TIP_Z = 5;
constexpr int PAUSE_BUTTON_Z = 10;
constexpr int OVERLAY_Z = 20;

constexpr double SPAWN_QUICKENING = 0.01;  // seconds of interval lost in a second
constexpr double SHORTEST_SPAWN_INTERVAL = 0.2;
constexpr float COMBO_WINDOW = 1;
constexpr int LONGEST_PLAIN_COMBO = 5;
constexpr float BOMB_PENALTY = 5;  // seconds
constexpr std::array SHIELD_COUNTS{5, 20, 50};

bool isPlaying() {
  return AppManager::getInstance()->isPlaying();
}

// Keys other than left and right give no direction, so callers can tell them from a command to the
// catcher.
std::optional<Body::Direction> directionOf(std::string_view key) {
  if (key == keys::LEFT) return Body::LEFT;
  if (key == keys::RIGHT) return Body::RIGHT;
  return std::nullopt;
}

}  // namespace

GameUI* GameUI::createLayer(bool dim, bool hasLayout, std::string_view file) {
  return engine::create<GameUI>(dim, hasLayout, file);
}

void GameUI::onEnter() {
  FatherLayer::onEnter();
  AppManager::getInstance()->state = AppState::Playing;
  legacyLog.debug("GameUI::onEnter");
  // Must come before the texts and the shield mark are touched, because it fills the layout they
  // are looked up in.
  initData();
  _layout.setText(SCORE_TEXT, _score);
  initDefend();
  // Writes the three counters to the screen without counting anything.
  upGoldCount(ALL_COUNTS);
  place(this, Sprite::create("Game/bottom.png"), GROUND_POSITION);
  addPauseButton();
  shareGameUI = this;
  scheduleUpdate();
}

void GameUI::onExit() {
  // First, so that the bombs that leave with the layer do not shake it.
  if (shareGameUI == this) shareGameUI = nullptr;
  FatherLayer::onExit();
  _golds.clear();
}

void GameUI::initData() {
  _layout = getLayOut();
  _body = Body::create();
  addChild(_body);
}

void GameUI::initDefend() {
  _defendMark = _layout.get<Node>(DEFEND_MARK);
  _defendMark->setOpacity(0);
}

// For those who play by touch and have no back key at hand.
void GameUI::addPauseButton() {
  auto* button = place(this, make<ui::Button>(), PAUSE_POSITION, PAUSE_BUTTON_Z);
  button->setName("pause");
  button->setImage("catch_pause.png");
  // The button arrives after the base onEnter has wired the layout and has a listener of its own,
  // so it stays out of the list the arrow keys walk.
  button->setTouchListener([this](Widget*, TouchPhase phase, const Touch&) {
    if (phase == TouchPhase::Ended) PauseGame();
  });
}

void GameUI::update(float dt) {
  if (!isPlaying()) return;
  upOther(dt);
  createGold(dt);
  upGoldList(dt);
}

// --- Time ---

void GameUI::upOther(float dt) {
  // The interval starts at 0.5 and loses 0.01 a second: 0.4 after ten seconds of play, and the
  // floor of 0.2 after thirty.
  _spawnInterval = std::max(_spawnInterval - dt * SPAWN_QUICKENING, SHORTEST_SPAWN_INTERVAL);
  // The award method sets this timer back to zero, so the combo ends once a full second passes
  // without a scoring catch.
  if (isDue(_comboTimer, COMBO_WINDOW, dt)) _combo = 0;
  if (isDue(_secondTimer, 1, dt)) countSecond();
}

void GameUI::countSecond() {
  _timeLeft -= 1;
  // The bar takes a percentage of the full time: with 98 seconds left, 98 * 100 / 99 is about 99.
  _layout.setPercent(TIME_BAR, upTimeShow());
  if (_timeLeft <= 0) endGame();
}

void GameUI::endGame() {
  _timeLeft = 0;
  DB& record = *DB::getInstance();
  // Both scores must be stored before the overlay is added, because it reads them when it enters.
  record.setIntData(LAST_SCORE, _score);
  record.setIntData(BEST_SCORE, std::max(record.getIntData(BEST_SCORE), _score));
  addChild(EndUI::createLayer(/*dim=*/true, /*hasLayout=*/true, "Pause/Result.csb"), OVERLAY_Z);
}

// --- Pieces ---

void GameUI::createGold(float dt) {
  if (!isDue(_spawnTimer, _spawnInterval, dt)) return;
  for (Gold* piece : nextPieces()) addGold(piece);
}

void GameUI::addGold(Gold* piece) {
  addChild(piece);
  _golds.emplace_back(piece);
}

void GameUI::upGoldList(float) {
  // Finished pieces leave the stage and the list before the collision test below.
  std::erase_if(_golds, [](Gold* piece) {
    if (piece->isRemove()) piece->removeFromParent();
    return piece->isRemove();
  });
  for (Gold* piece : _golds) {
    if (piece->isFalling() && piece->getBoundingBox().intersects(_body->getBoundingBox())) {
      onCaught(*piece);
    }
  }
}

void GameUI::onCaught(Gold& piece) {
  switch (piece.type()) {
    case Gold::MAGNET: _body->setIsGetGold(true); break;
    case Gold::BOMB:
      // Leaves before the piece is marked as over, so a shielded catcher lets the bomb keep its
      // state and loses no time.
      if (_body->isDef()) return;
      explode(piece);
      break;
    default:
      // Ten-point gold gives index 0 and the lower kinds 1 and 2, the order in which the counters
      // are kept.
      upGoldCount(Gold::TEN_POINTS - piece.type());
      // A locked catcher still earns progress toward the shield, but no points and no combo.
      if (_body->getBStatus() != Body::LOCKED) award(piece);
  }
  piece.setGStatus(Gold::OVER);
}

void GameUI::explode(const Gold& bomb) {
  addChild(Boom::create(bomb.getPosition(), /*isGold=*/false));
  // The floor of 1 leaves the end of the round to countSecond: with 4 seconds left a bomb sets the
  // time to 1, and the next full second ends the game.
  _timeLeft = std::max(_timeLeft - BOMB_PENALTY, 1.0f);
  _layout.setPercent(TIME_BAR, upTimeShow());
}

// The magnet catches so much at once that most tips are left out.
void GameUI::award(const Gold& piece) {
  _comboTimer = 0;
  // The count goes up before the test, so the sixth catch in a row is the first to be doubled: a
  // piece worth 10 then gives 20.
  const bool isDoubled = ++_combo > LONGEST_PLAIN_COMBO;
  const bool hasMagnet = _body->isGetGold();
  if (isDoubled && (!hasMagnet || randomRange(0, 8) == 0)) addChild(combTip(_combo), TIP_Z);

  const int points = piece.value() * (isDoubled ? 2 : 1);
  _score += points;
  _layout.setText(SCORE_TEXT, _score);
  addChild(Boom::create(piece.getPosition(), /*isGold=*/true));
  if (!hasMagnet) addChild(showTip(points, piece.getPosition()), TIP_Z);
}

void GameUI::upGoldCount(int index) {
  // The test for ALL_COUNTS has to come first, since -1 must not be used as an index. The fifth
  // ten-point piece starts a shield and sets its counter back to 0; the other two kinds need 20
  // and 50.
  if (index != ALL_COUNTS && ++_counts[index] >= SHIELD_COUNTS[index]) {
    startDefend();
    _counts[index] = 0;
  }
  // The three texts carry consecutive tags, 11 to 13.
  for (int i = 0; i < std::ssize(_counts); ++i) _layout.setText(FIRST_COUNT_TEXT + i, _counts[i]);
}

void GameUI::startDefend() {
  _defendMark->setOpacity(255);
  _body->setIsDef(true);
}

void GameUI::rockEff() {
  // A second shake begun midway would take a displaced position as home and leave the layer there.
  // The flag is cleared by the last step, after five moves of 0.1 seconds.
  if (std::exchange(_isRocking, true)) return;
  constexpr float JOLT_SECONDS = 0.1f;
  constexpr float JOLT = 5;
  const auto jolt = [home = getPosition()](float x, float y) {
    return act::moveTo(JOLT_SECONDS, home + Vec2{x, y});
  };
  runAction(act::sequence({jolt(-JOLT, JOLT), jolt(JOLT, -JOLT), jolt(JOLT, JOLT),
                           jolt(-JOLT, -JOLT), jolt(0, 0), act::call([this] { rockEnd(); })}));
}

// --- Input ---

void GameUI::PauseGame() {
  FatherLayer::PauseGame();
  // Also keeps a second pause overlay from being opened over the first.
  if (!isPlaying()) return;
  addChild(Pause::createLayer(/*dim=*/true, /*hasLayout=*/true, "Pause/Pause.csb"), OVERLAY_Z);
}

void GameUI::onTouch(TouchPhase phase, const Touch& touch) {
  if (phase == TouchPhase::Moved && isPlaying()) _body->setPositionX(touch.position.x);
}

void GameUI::onKeyPressed(std::string_view key) {
  // Returns before the base call, so under an overlay this layer leaves the key lock alone.
  if (!isPlaying()) return;
  FatherLayer::onKeyPressed(key);
  if (const auto direction = directionOf(key)) {
    // While the catcher is locked, an arrow press goes toward freeing it and does not move it.
    _body->getBStatus() == Body::LOCKED ? _body->setUnLock(1) : _body->setDirection(*direction);
  }
  if (key == keys::BACK) PauseGame();
}

// Letting go of left while the catcher is heading right changes nothing, because a key stops only
// its own direction.
void GameUI::onKeyReleased(std::string_view key) {
  // Also under an overlay, or the catcher would run on with no key held.
  if (directionOf(key) == _body->direction()) _body->setDirection(Body::STILL);
  // The lock is asked for last, so a release that would not pause the game does not use it up.
  if (isPlaying() && key == keys::ENTER && takeKeyLock()) PauseGame();
}

// Does not call the base version, so these buttons neither darken nor shrink when touched.
void GameUI::addButtonListener(Widget* sender, TouchPhase phase) {
  logIfEnded("GameUI::button", sender, phase);
}

void GameUI::addImageListener(Widget* sender, TouchPhase phase) {
  logIfEnded("GameUI::image", sender, phase);
}

void GameUI::addOtherListener(Widget* sender, TouchPhase phase) {
  logIfEnded("GameUI::other", sender, phase);
}

}  // namespace legacy
