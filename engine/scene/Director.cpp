/*
 * Keeps a stack of scenes and puts its top on stage. Scene changes edit only `_stack` and
 * `_dropped`; `followStack` later turns the difference between the stack's top and `_running` into
 * exits, clean-up and entries. `step` runs that before and after ticking the frontmost tree, then
 * drains the pool. `draw` paints the state that results, with the fade over the scene and the
 * dialog over both.
 */
#include "engine/scene/Director.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "engine/base/Background.h"
#include "engine/base/Log.h"
#include "engine/gfx/Letterbox.h"
#include "engine/gfx/Renderer.h"
#include "engine/gfx/TextLayout.h"

namespace engine {
namespace {

// Kept outside the object because `reset` assigns a whole new Director, and an atomic cannot be
// assigned that way.
std::atomic<bool> isEndRequested = false;

void enterStage(Node& root) {
  root.onEnter();
  root.onEnterTransitionDidFinish();
}

}  // namespace

Director& Director::get() {
  // Never destroyed: scenes leave through `reset`, not in the disorder of process exit.
  static auto& instance = *new Director;
  return instance;
}

// --- The stack ---

void Director::pushScene(Scene* scene) {
  if (!scene) return engineLog.error("cannot run a null scene");
  _stack.emplace_back(scene);
}

void Director::replaceScene(Scene* scene) {
  if (scene && !_stack.empty()) {
    _dropped.push_back(std::move(_stack.back()));
    _stack.pop_back();
  }
  pushScene(scene);
}

void Director::popScene() {
  if (_stack.size() < 2) return engineLog.error("there is no scene to go back to");
  _dropped.push_back(std::move(_stack.back()));
  _stack.pop_back();
}

void Director::replaceSceneWithFade(Scene* scene, float duration) {
  _fade = {scene, duration};
}

void Director::advanceFade(float dt) {
  _fade->elapsed += dt;
  // With a duration of 2, the swap comes once 1 second has passed, around the darkest moment.
  // Emptying `next` makes it happen only once.
  if (_fade->next && _fade->elapsed >= _fade->duration / 2) {
    replaceScene(std::exchange(_fade->next, nullptr));
  }
  if (_fade->elapsed >= _fade->duration) _fade.reset();
}

void Director::followStack() {
  const Handle<Scene> next = _stack.empty() ? nullptr : _stack.back();
  const bool changes = next != _running;
  if (changes && _running) _running->onExit();
  // It may have been an overlay, and must not be cleaned up with the scene that it lay on.
  if (changes && next) next->removeFromParent(/*withCleanup=*/false);
  // Runs even when the top is unchanged: a scene pushed and popped between two calls never
  // entered, yet needs its clean-up. One that is still elsewhere in the stack, or has a parent, is
  // spared.
  for (Scene* scene : std::exchange(_dropped, {})) {
    const bool isKept = std::ranges::count(_stack, scene, &Handle<Scene>::get) > 0;
    if (!isKept && !scene->getParent()) scene->cleanup();
  }
  if (!changes) return;
  _running = next;
  if (next) enterStage(*next);
}

void Director::setDialog(Node* dialog) {
  // Held touches are cancelled before the dialog changes, so that none carries over to the new
  // input root.
  _input.cancelAll();
  if (_dialog) {
    autorelease(_dialog);
    _dialog->onExit();
  }
  _dialog = dialog;
  if (dialog) enterStage(*dialog);
}

Node* Director::frontmost() const {
  return _dialog ? _dialog.get() : _running.get();
}

Node* Director::inputRoot() const {
  const bool isLeaving = _fade || (!_stack.empty() && _stack.back() != _running);
  return isLeaving && !_dialog ? nullptr : frontmost();
}

void Director::end() {
  isEndRequested = true;
}

void Director::reset() {
  background::abandon();
  setDialog(nullptr);
  _dropped.insert(_dropped.end(), _stack.begin(), _stack.end());
  _stack.clear();
  followStack();
  *this = Director();
  isEndRequested = false;
  drainPool();
}

// --- Frames ---

void Director::step(float dt) {
  if (isEndRequested) {
    reset();
    // Set after `reset`, which would put this flag back to false.
    _hasEnded = true;
  }
  if (_isAnimating) advance(dt);
  drainPool();
  ++Steps::count;
}

void Director::advance(float dt) {
  background::collect();
  if (_fade) advanceFade(dt);
  // This call stages changes made since the last step or by the fade; the one below stages those
  // made by ticks, so that the next picture already shows them.
  followStack();
  if (Node* root = frontmost()) tickTree(*root, dt);
  followStack();
}

// The nodes are listed first, because their callbacks change the tree.
void Director::tickTree(Node& root, float dt) {
  collectTicking(root);
  // The list holds handles, so a node that an earlier callback removed is still alive here.
  for (Node* node : _ticking) node->tick(dt);
  _ticking.clear();
}

void Director::collectTicking(Node& node) {
  if (node.needsFrames()) _ticking.emplace_back(&node);
  for (Node* child : node.getChildren()) collectTicking(*child);
}

void Director::draw(Renderer& renderer, int pixelWidth, int pixelHeight, float stepFraction) {
  // `std::clamp` would let a NaN through, so it counts as 1.
  const Brush moment{.stepFraction =
                         std::isnan(stepFraction) ? 1 : std::clamp(stepFraction, 0.0f, 1.0f)};
  renderer.beginFrame(_designResolution,
                      Letterbox(_designResolution, pixelWidth, pixelHeight).picture());
  if (_running) _running->visit(renderer, moment);
  if (_fade) drawFade(renderer);
  if (_dialog) _dialog->visit(renderer, moment);
  if (_showsStats) drawStats(renderer);
  renderer.endFrame();
}

void Director::drawFade(Renderer& renderer) const {
  // At 0.5 of 2 seconds this is 1 - |0.5 - 1| = 0.5; it peaks at 1 halfway and falls back to 0.
  const float darkness = 1 - std::abs(2 * _fade->elapsed / _fade->duration - 1);
  renderer.fillRect(renderer.visibleRect(),
                    {.tint = BLACK.withAlpha(Color::channel(darkness * 255))});
}

void Director::drawStats(Renderer& renderer) const {
  renderer.flush();
  const std::string text =
      fmt::format("{} draw calls, {} nodes", renderer.statistics().drawCalls, Node::liveCount());
  TextLayout(text, {.outlineWidth = 2}).draw(renderer, {});
}

}  // namespace engine
