/*
 * Runs script lines against the game, and turns a runtime error from a command into a `Failure`
 * that names its line. A frame moves the wall clock, steps the game, calls the watcher and then
 * checks for a logged error. Log lines come in through a sink that the constructor installs and
 * the destructor takes out. The sink only notes an error, and the driver throws it later from its
 * own code.
 */
#include "tools/drive/Driver.h"

#include <cmath>
#include <cstdio>
#include <utility>

#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "engine/base/Store.h"
#include "engine/gfx/Canvas.h"
#include "engine/scene/Director.h"
#include "host/ninja-runner/NinjaRunner.h"
#include "tools/drive/Commands.h"

namespace drive {
namespace {

using engine::Director;
namespace store = engine::store;

constexpr const char* INLINE_SCRIPT = "script";
constexpr double LONGEST_WAIT_SECONDS = 1e6;

// Counted from frame 0 and cut to whole microseconds, so that rounding never builds up: the first
// three steps last 16666, 16667 and 16667, and 60 frames make exactly one second.
std::chrono::microseconds timeOfFrame(int64_t frame) {
  return std::chrono::microseconds(std::chrono::seconds(frame)) / Driver::FRAMES_PER_SECOND;
}

void openSave(const std::string& folder) {
  const store::Opening opening = store::open(folder);
  if (opening.outcome == store::Opening::Opened) return;
  // A replaced save is worth only a warning, as the store is usable. Any other outcome ends the
  // driver's construction.
  if (opening.outcome != store::Opening::Replaced) throw Failure(opening.message);
  driveLog.warning("{}", opening.message);
}

}  // namespace

Driver::Driver(Options options) : _options(std::move(options)), _random(_options.seed) {
  if (!_options.save.empty()) openSave(_options.save);
  engine::seedRandom(_options.seed);
  engine::setWallClock(std::chrono::seconds(_options.time));
  _outerSink = engine::setLogSink(std::bind_front(&Driver::hear, this));
}

Driver::~Driver() {
  // The game goes first, while the store is still open and its log lines still reach `hear`.
  _game.reset();
  if (!_options.save.empty()) store::close();
  engine::setLogSink(_outerSink);
}

void Driver::run(std::string_view lines) {
  for (const Line& line : parseScript(lines, INLINE_SCRIPT)) run(line);
}

void Driver::run(const Line& line) {
  if (const auto text = answer(line)) fmt::print("{}\n", *text);
  // Flushed after each line, so that a reader on a pipe gets the answers as they come.
  std::fflush(stdout);
}

std::string Driver::query(std::string_view command) {
  const Script script = parseScript(command, INLINE_SCRIPT);
  if (script.size() != 1) throw Failure("a query is one command");
  return answer(script.front()).value_or("");
}

std::optional<std::string> Driver::answer(const Line& line) {
  try {
    Answer text = execute(*this, line.words);
    // Catches errors logged by commands that step no frame, which `step` would not notice.
    failOnLoggedError();
    return text;
  } catch (const std::runtime_error& error) {
    throw Failure(fmt::format("{}: {}: {}", line.place, joined(line.words), error.what()));
  }
}

void Driver::launch() {
  if (_game) throw Failure("the game is already launched");
  _game.emplace(_options.application ? _options.application() : host::startNinjaRunner());
  step();
}

host::GameHost& Driver::game() {
  if (!_game) throw Failure("the game is not launched");
  return *_game;
}

void Driver::step(int frames) {
  for (; frames > 0; --frames, ++_frame) {
    engine::setWallClock(engine::wallClock() + timeOfFrame(_frame + 1) - timeOfFrame(_frame));
    game().step();
    if (_options.afterFrame) _options.afterFrame();
    failOnLoggedError();
  }
}

int Driver::framesIn(double seconds) {
  // The upper limit makes 6e7 frames, which still fits an int.
  if (seconds < 0 || seconds > LONGEST_WAIT_SECONDS) throw Failure("the time is out of range");
  return static_cast<int>(std::lround(seconds * FRAMES_PER_SECOND));
}

bool Driver::stepUntil(const std::function<bool()>& isDone, double seconds) {
  // The condition is asked before the time is checked, so 0 seconds asks it once, and n frames ask
  // it up to n + 1 times.
  for (int left = framesIn(seconds); !isDone(); --left) {
    if (left == 0) return false;
    step();
  }
  return true;
}

void Driver::press(const std::string& finger, engine::Vec2 point) {
  if (game().isInBackground()) throw Failure("the game is in the background");
  if (_fingers.contains(finger)) throw Failure(finger + " is already held");
  _fingers[finger] = {_nextFingerId, point};
  Director::get().input().touchDown(_nextFingerId++, point);
}

void Driver::slide(const std::string& finger, engine::Vec2 offset) {
  Finger& held = heldFinger(finger);
  held.point += offset;
  Director::get().input().touchMove(held.id, held.point);
}

void Driver::lift(const std::string& finger) {
  // A copy, because the entry is erased before its id and point are used.
  const Finger held = heldFinger(finger);
  _fingers.erase(finger);
  Director::get().input().touchUp(held.id, held.point);
}

void Driver::liftAll() {
  while (!_fingers.empty()) lift(std::string(_fingers.begin()->first));
}

Driver::Finger& Driver::heldFinger(const std::string& name) {
  const auto found = _fingers.find(name);
  if (found == _fingers.end()) throw Failure(name + " is not held");
  return found->second;
}

void Driver::draw(float stepFraction) {
  const engine::Size screen = Director::get().getDesignResolution();
  const int width = static_cast<int>(screen.width);
  const int height = static_cast<int>(screen.height);
  // Opened at the first picture and kept for later ones, so a driver that never draws needs no
  // canvas.
  if (!_canvas) _canvas = engine::Canvas::openOffscreen(width, height);
  Director::get().draw(_canvas->renderer(), width, height, stepFraction);
}

void Driver::saveShot(const std::string& file, float stepFraction) {
  draw(stepFraction);
  const engine::Image image = _canvas->renderer().readPixels();
  const bool isSaved = file.ends_with(".jpg") ? image.saveJpeg(file) : image.savePng(file);
  if (!isSaved) throw Failure("cannot write " + file);
}

void Driver::hear(engine::LogLevel level, std::string_view tag, std::string_view text) {
  (_outerSink ? _outerSink : engine::printLogLine)(level, tag, text);
  // The line has been passed on by now, so `keepsGoing` silences the failure and not the log.
  if (level != engine::LogLevel::Error || _options.keepsGoing) return;
  const std::lock_guard lock(_errorMutex);
  // The first error is kept until it is thrown, since later ones may merely follow from it. The
  // lock lets the sink be called from another thread.
  if (!_loggedError) _loggedError = text;
}

void Driver::failOnLoggedError() {
  const std::lock_guard lock(_errorMutex);
  // Taking the error also clears it, so it fails one command and not the next as well.
  if (const auto error = std::exchange(_loggedError, std::nullopt)) {
    throw Failure("an error was logged: " + *error);
  }
}

}  // namespace drive
